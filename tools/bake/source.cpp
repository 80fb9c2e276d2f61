/*
 * Splits text files into lines of words and hands the words out in order, checking each against
 * what the caller expects. A Source loads its whole file at once, and each Line keeps its own
 * position, so readers move through a line by consuming words. Mistakes leave as a BakeError that
 * carries the file, and for a line also its number. It also writes the baked files.
 */
#include "bake/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace spinwright::bake {

Line::Line(std::string place, std::vector<std::string> words)
    : place_(std::move(place)), words_(std::move(words)) {}

bool Line::Accept(std::string_view word) {
    if (AtEnd() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string Line::Word(std::string_view what) {
    if (AtEnd()) Fail(fmt::format("{} is missing", what));
    return words_[next_++];
}

// The returned position follows the order of the arguments, which callers map to enumerations and
// arrays. With a single choice this just demands a keyword.
int Line::Choice(std::initializer_list<std::string_view> choices) {
    const std::string what = fmt::format("{}", fmt::join(choices, " or "));
    const std::string word = Word(what);
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) Fail(fmt::format("expected {}, not '{}'", what, word));
    return static_cast<int>(found - choices.begin());
}

double Line::Number(std::string_view what, double least, double most) {
    return Parse(Word(what), what, least, most);
}

int Line::Integer(std::string_view what, int least, int most) {
    const double value = Number(what, least, most);
    // The number is parsed as a double, so "12.0" and "1e3" count as whole while 2.5 is refused.
    // The range check has already run, so the cast cannot overflow.
    if (value != std::floor(value)) Fail(fmt::format("{} must be a whole number, not {}", what, value));
    return static_cast<int>(value);
}

double Line::Parse(std::string_view text, std::string_view what, double least, double most) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be used up, so "3x" fails. The range test is written as a negated pair
    // of comparisons so that "nan", which from_chars accepts, fails as well.
    if (error != std::errc() || end != text.end() || !(value >= least && value <= most)) {
        Fail(fmt::format("{} must be a number from {} to {}, not '{}'", what, least, most, text));
    }
    return value;
}

void Line::End() const {
    if (!AtEnd()) Fail(fmt::format("unexpected '{}'", words_[next_]));
}

void Line::Fail(std::string_view problem) const {
    throw BakeError(fmt::format("{}: {}", place_, problem));
}

Source::Source(const std::filesystem::path& file) : name_(file.string()) {
    std::ifstream in(file);
    if (!in) throw BakeError(fmt::format("{}: cannot be read", name_));
    std::string text;
    // Skipped lines are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream stream(text);
        // Words split at white space alone, without quoting. Only a '#' that opens the first word
        // makes a comment, so a note such as F#4 is kept.
        std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.empty() || words.front().starts_with('#')) continue;
        lines_.emplace_back(fmt::format("{}:{}", name_, number), std::move(words));
    }
}

Line& Source::Next() {
    if (AtEnd()) throw BakeError(fmt::format("{}: ends too early", name_));
    return lines_[next_++];
}

Line& Source::Next(std::string_view keyword) {
    Line& line = Next();
    line.Choice({keyword});
    return line;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // An error here is dropped because a missing folder makes the write below fail, and that is
    // reported.
    std::error_code reported_by_the_write;
    std::filesystem::create_directories(file.parent_path(), reported_by_the_write);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may reach the disk only now, so the check for failure has to follow the
    // close.
    out.close();
    if (!out) throw BakeError(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace spinwright::bake
