#pragma once

namespace spinwright {

// The gyro's templates, and the making scene with its screens.
void RegisterMaking();

}  // namespace spinwright
