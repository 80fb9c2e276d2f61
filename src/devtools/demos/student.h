#pragma once

#include <fmt/format.h>

#include <string>

namespace spinwright {

// A toy class, and two functions that extend it from outside.
struct Student {
    std::string StuInfo() const { return "学生基本信息"; }
    std::string getStuInfo(const std::string& name, const std::string& number) const {
        return fmt::format("学生信息：\n姓名：{0} \n学号：{1}", name, number);
    }
};

namespace ExtensionMethod {

inline std::string ExtensionStuInfo(const Student& student) {
    return student.StuInfo();
}

inline std::string ExtensionGetStuInfo(const Student& student, const std::string& name,
                                       const std::string& number) {
    return student.getStuInfo(name, number) + "\n读取完毕";
}

}  // namespace ExtensionMethod
}  // namespace spinwright
