/*
 * Draws part profiles as silhouettes and measures how alike two of them are. WithOutline does the
 * drawing: it scales a profile's rings to rows and columns and fills the shape between them. Score
 * draws both profiles in one channel at the canvas's size and sums the losses of the tiles that
 * differ, while ssim compares whole four-channel pictures. Textures hold their rows the other way
 * up, so CanvasPicture and ToTexture flip on the way in and out.
 */
#include "making/gyro/silhouette.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "framework/resources/res_manager.h"
#include "platform/device.h"

namespace spinwright::Utility::GyroUtility {
namespace {

constexpr float kColumnsPerUnit = 2000;
constexpr float kRowsPerUnit = 1000;
constexpr int kWindow = 11;
constexpr double kSigma = 1.5;
constexpr float kC1 = 6.5025f, kC2 = 58.5225f;
const cv::Scalar kClearWhite(255, 255, 255, 0), kOpaqueBlack(0, 0, 0, 255);

std::shared_ptr<Texture> Canvas() {
    auto canvas = ResManager::Instance().GetRes<Texture>("Textures/Temp/temp");
    if (!canvas) throw std::runtime_error("the silhouette canvas is missing");
    return canvas;
}

cv::Mat CanvasPicture() {
    const auto canvas = Canvas();
    std::vector<Pixel> pixels = canvas->Pixels();
    cv::Mat picture;
    // The inner Mat borrows the vector's memory. The flip writes into a buffer of its own, so the
    // result outlives the vector, and drawing on it leaves the canvas alone.
    cv::flip(cv::Mat(canvas->Height(), canvas->Width(), CV_8UC4, pixels.data()), picture, 0);
    return picture;
}

// The outline goes along the left side and back along the right. It bridges any cut through the axis.
// The canvas's columns are summed in double precision, the editors' pictures' in single.
template <class Sum = double>
cv::Mat WithOutline(cv::Mat picture, const PartProfile& profile, const cv::Scalar& color,
                    float rows_per_unit = kRowsPerUnit) {
    // The casts to int below drop the fraction, so the type of the sum can shift a column. With a
    // middle of 512 and an offset of 199.99998, double gives 711, while float rounds the sum to
    // 712.
    const Sum middle = picture.cols * Sum(0.5);
    std::vector<cv::Point> outline, right;
    for (const auto [height, radius] : profile.rings) {
        if (radius == 0 || height == PartProfile::kScoreKey) continue;
        const int row = static_cast<int>(height * rows_per_unit);
        // On a canvas 1024 wide, a ring of height 0.25 and radius 0.125 gets row 250 and columns
        // 262 and 762.
        const float offset = radius * kColumnsPerUnit;
        outline.emplace_back(static_cast<int>(middle - offset), row);
        right.emplace_back(static_cast<int>(middle + offset), row);
    }
    outline.insert(outline.end(), right.rbegin(), right.rend());
    // A grooved part is not convex, but this fill also takes an outline that no row crosses more
    // than twice, which rings in order of height give. With no usable ring the picture stays as it
    // was.
    if (!outline.empty()) cv::fillConvexPoly(picture, outline, color);
    return picture;
}

// Of a region, this reads the pixels around it too.
cv::Mat Blurred(const cv::Mat& picture) {
    const cv::Mat kernel = cv::getGaussianKernel(kWindow, kSigma, CV_32F);
    cv::Mat blurred;
    cv::sepFilter2D(picture, blurred, CV_32F, kernel, kernel);
    return blurred;
}

// Sums 1 - similarity over a region of two pictures whose pixels are 0 or 255. The square of such a pixel is
// 255 times the pixel, which spares two of the five blurs.
double Dissimilarity(const cv::Mat& a, const cv::Mat& b, const cv::Mat& both, const cv::Rect& region) {
    const cv::Mat_<float> mean_a = Blurred(a(region)), mean_b = Blurred(b(region)),
                          mean_both = Blurred(both(region));
    double sum = 0;
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            const float mu1 = mean_a(row, column), mu2 = mean_b(row, column);
            const float squares = mu1 * mu1 + mu2 * mu2;
            // The mean square is 255 * mu, and taking mu * mu from it leaves the variance. White
            // against black has mu1 = 255, mu2 = 0 and mean_both = 0, so variances and covariance
            // are 0 and the similarity is 6.5025 / 65031.5, a loss of nearly 1.
            const float variances = 255 * (mu1 + mu2) - squares;
            const float covariance = 255 * mean_both(row, column) - mu1 * mu2;
            sum += 1 - (2 * mu1 * mu2 + kC1) * (2 * covariance + kC2) / ((squares + kC1) * (variances + kC2));
        }
    }
    return sum;
}

}  // namespace

// Equals ssim of the two CreateTextureMat pictures, which would stall the confirm button. Their colour
// channels are equal, so one will do; and a tile whose surroundings agree in both pictures has a similarity
// of 1.
double Score(const PartProfile& src, const PartProfile& dst) {
    constexpr int kTile = 128, kReach = kWindow / 2;
    const auto canvas = Canvas();
    const cv::Rect whole(0, 0, canvas->Width(), canvas->Height());
    const cv::Mat a = WithOutline(cv::Mat(whole.size(), CV_8U, cv::Scalar(255)), src, 0);
    const cv::Mat b = WithOutline(cv::Mat(whole.size(), CV_8U, cv::Scalar(255)), dst, 0);
    const cv::Mat both = a & b, differences = a ^ b;

    double loss = 0;
    for (int y = 0; y < whole.height; y += kTile) {
        for (int x = 0; x < whole.width; x += kTile) {
            // A window reaches 5 pixels past its centre, so a difference just outside a tile still
            // counts inside it. The tile at x = 128 is checked from column 123 to 260.
            const cv::Rect surroundings(x - kReach, y - kReach, kTile + 2 * kReach, kTile + 2 * kReach);
            if (cv::countNonZero(differences(surroundings & whole)) == 0) continue;
            loss += Dissimilarity(a, b, both, cv::Rect(x, y, kTile, kTile) & whole);
        }
    }
    return 1 - loss / whole.area();
}

double ssim(const cv::Mat& i1, const cv::Mat& i2) {
    cv::Mat a, b;
    i1.convertTo(a, CV_32F);
    i2.convertTo(b, CV_32F);
    const cv::Mat mu1 = Blurred(a), mu2 = Blurred(b);
    const cv::Mat mu1_2 = mu1.mul(mu1), mu2_2 = mu2.mul(mu2), mu1_mu2 = mu1.mul(mu2);
    const cv::Mat sigma1_2 = Blurred(a.mul(a)) - mu1_2, sigma2_2 = Blurred(b.mul(b)) - mu2_2;
    const cv::Mat sigma12 = Blurred(a.mul(b)) - mu1_mu2;
    // Scalar::all is needed, as a bare number would be added to the first channel only. Where both
    // windows are black, only the constants remain and the quotient is 1 instead of 0 / 0.
    const cv::Scalar c1 = cv::Scalar::all(kC1), c2 = cv::Scalar::all(kC2);
    const cv::Mat numerator = (2 * mu1_mu2 + c1).mul(2 * sigma12 + c2);
    const cv::Mat denominator = (mu1_2 + mu2_2 + c1).mul(sigma1_2 + sigma2_2 + c2);
    const cv::Scalar mean = cv::mean(numerator / denominator);
    return (mean[0] + mean[1] + mean[2]) / 3;
}

cv::Mat CreateTextureMat(const PartProfile& profile) {
    return WithOutline(CanvasPicture(), profile, kOpaqueBlack);
}

cv::Mat CreateTextureMatEx(int W, int H, const PartProfile& profile) {
    return WithOutline<float>(cv::Mat(H, W, CV_8UC4, kClearWhite), profile, kOpaqueBlack, 2 * kRowsPerUnit);
}

std::shared_ptr<Texture> CreateTexture2D(const PartProfile& profile) {
    return ToTexture(WithOutline(CanvasPicture(), profile, cv::Scalar::all(255)));
}

std::shared_ptr<Texture> ToTexture(const cv::Mat& picture) {
    std::vector<Pixel> pixels(picture.total());
    cv::Mat flipped(picture.size(), CV_8UC4, pixels.data());
    // The flip fills the given buffer only if size and type match, so the picture has to be
    // CV_8UC4. With another type the vector would keep its initial pixels.
    cv::flip(picture, flipped, 0);
    return std::make_shared<Texture>(picture.cols, picture.rows, std::move(pixels));
}

void SaveToFile(const cv::Mat& picture, const std::string& name) {
    ToTexture(picture)->SavePng(platform::DataFolder().string() + name);
}

std::shared_ptr<Texture> CreateTexture() {
    const cv::Mat picture(512, 1024, CV_8UC4, kClearWhite);
    SaveToFile(picture, "/tttttt.png");
    return ToTexture(picture);
}

}  // namespace spinwright::Utility::GyroUtility
