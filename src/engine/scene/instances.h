#pragma once

#include <vector>

#include "engine/core/per_run.h"

namespace spinwright {

// The running components of one kind, for the systems that visit them all. The kind adds itself
// when it is enabled and removes itself when it is disabled.
template <class T>
class Instances {
public:
    static void Add(T& instance) { PerRun<Instances>().all_.push_back(&instance); }
    static void Remove(T& instance) { std::erase(PerRun<Instances>().all_, &instance); }
    static const std::vector<T*>& All() { return PerRun<Instances>().all_; }

private:
    std::vector<T*> all_;
};

}  // namespace spinwright
