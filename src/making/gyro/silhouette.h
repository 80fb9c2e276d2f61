#pragma once

#include <opencv2/core/mat.hpp>

#include "making/gyro/scoring.h"

// Part profiles as pictures, with the part's base on the top row. This header brings OpenCV with it.
namespace spinwright::Utility::GyroUtility {

// The silhouette canvas with the outline filled black.
cv::Mat CreateTextureMat(const PartProfile& profile);
// The same on a clear picture of any size, with heights at twice the scale.
cv::Mat CreateTextureMatEx(int W, int H, const PartProfile& profile);

// The structural similarity of two four-channel pictures of one size, without their alpha.
double ssim(const cv::Mat& i1, const cv::Mat& i2);

std::shared_ptr<Texture> ToTexture(const cv::Mat& picture);
// Writes a PNG file; the name starts with "/" and lies in the data folder.
void SaveToFile(const cv::Mat& picture, const std::string& name);
// A clear picture, which is also written to the data folder.
std::shared_ptr<Texture> CreateTexture();

}  // namespace spinwright::Utility::GyroUtility
