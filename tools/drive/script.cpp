/*
 * Plays a script line by line. Each line is split into a verb and the rest, and RunCommand picks
 * the driver's call from the verb and from whether the rest is made of numbers. After each command
 * the driver's faults are taken, and a fault ends the script just as a failed command does.
 */
#include "drive/script.h"

#include <map>
#include <sstream>

#include "drive/finder.h"

namespace spinwright {
namespace {

// The numbers that make up the whole text; none when there is anything else in it.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream words(text);
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    // Reading stops at the end or at the first word that is no number, and only the former sets
    // eof: "10 20" gives two numbers, "10 x" none.
    return words.eof() ? numbers : std::vector<float>();
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> kNames{
        {"enter", Key::Enter},   {"escape", Key::Escape}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"space", Key::Space},   {"tab", Key::Tab},
        {"left", Key::Left},     {"right", Key::Right},   {"up", Key::Up},
        {"down", Key::Down},     {"home", Key::Home},     {"end", Key::End}};
    std::string lower = name;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) return Key{lower[0]};
    if (!kNames.contains(lower)) throw DriveError("there is no key named " + name);
    return kNames.at(lower);
}

void RunCommand(Driver& driver, const std::string& verb, const std::string& rest, std::ostream& out) {
    const std::vector<float> n = Numbers(rest);
    // The forms with numbers come first, and a wrong count falls through to the names: "tap 540
    // 960" is a point, while "tap 3" looks for something called 3.
    if (verb == "tap" && n.size() == 2) return driver.Tap(Vec2(n[0], n[1]));
    if (verb == "drag" && n.size() == 5) return driver.Drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
    if (verb == "wait" && n.size() == 1) return driver.Wait(n[0]);
    if (verb == "skip" && n.size() == 1) return driver.Skip(n[0]);
    if (verb == "texts" && rest.empty()) {
        for (const std::string& text : driver.Texts()) out << text << std::endl;
        return;
    }
    if (!rest.empty()) {
        if (verb == "tap") return driver.Tap(rest);
        if (verb == "type") return driver.Type(rest);
        if (verb == "key") return driver.PressKey(KeyNamed(rest));
        // Long enough for the longest battle.
        if (verb == "until") return driver.Until(rest, 120);
        if (verb == "shot") return driver.Shot(rest);
    }
    throw DriveError("this is no command; --help lists them");
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so that the number in an error is that of the line
        // in the script.
        ++number;
        // On a blank line the search gives npos, and npos + 1 is 0, so the whole line is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        std::string verb, rest;
        // The rest keeps its inner spaces, so names and typed text can have several words. It
        // stays empty when the verb stands alone.
        std::getline(words >> verb >> std::ws, rest);
        if (verb.empty() || verb.starts_with('#')) continue;
        try {
            RunCommand(driver, verb, rest, out);
            const auto faults = driver.TakeFaults();
            // Thrown inside the try, so that a fault gets the line's number as well.
            if (!faults.empty()) throw DriveError(faults.front() + "\n" + Finder::DescribeScreen());
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace spinwright
