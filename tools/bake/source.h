#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace spinwright::bake {

// A mistake in a source file, or a file that cannot be read or written. Its text is one line for the author.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a source file, read word by word. Every reader takes the name of what it expects, and throws
// a BakeError that names the file and the line when it finds something else.
class Line {
public:
    Line(std::string place, std::vector<std::string> words);

    bool AtEnd() const { return next_ == words_.size(); }
    // Consumes the next word only if it is `word`.
    bool Accept(std::string_view word);
    std::string Word(std::string_view what);
    // Returns the position of the next word among `choices`.
    int Choice(std::initializer_list<std::string_view> choices);
    double Number(std::string_view what, double least, double most);
    int Integer(std::string_view what, int least, int most);
    // Reads a number out of a piece of a word.
    double Parse(std::string_view text, std::string_view what, double least, double most) const;
    // Refuses a line that has words left.
    void End() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string place_;
    std::vector<std::string> words_;
    size_t next_ = 0;
};

// The lines of a text file, without the empty ones and those that start with '#'.
class Source {
public:
    explicit Source(const std::filesystem::path& file);

    bool AtEnd() const { return next_ == lines_.size(); }
    Line& Next();
    // Returns the next line after its first word, which has to be `keyword`.
    Line& Next(std::string_view keyword);

private:
    std::string name_;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

// Writes a file, making its folder if need be.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace spinwright::bake
