#include "making/register.h"

#include "making/bench/bench_templates.h"
#include "making/gyro/gyro_templates.h"

namespace spinwright {

void RegisterMaking() {
    RegisterGyroTemplates();
    RegisterBenchTemplates();
}

}  // namespace spinwright
