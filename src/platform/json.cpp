/*
 * Reads JSON text into a tree of Json nodes and writes such trees back as compact text. The
 * nlohmann parser reports each value as an event, and Builder assembles the nodes on a stack of
 * open containers, so the limits on depth and count stop an oversized text midway. Lenient text is
 * first rewritten as strict JSON and then takes the same path. Numbers are held as text and
 * converted only when AsInt or AsFloat asks for them.
 */
#include "platform/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace spinwright::platform {
namespace {

constexpr std::size_t kMaxTextSize = 16 << 20;
constexpr std::size_t kMaxDepth = 64;
// Containers count as well as what they hold, so [1,2] makes three values. Member names do not
// count.
constexpr std::size_t kMaxValues = 250'000;
// No double needs more characters than this.
constexpr std::size_t kLongestNumber = 24;

// One shared null, so that the lookups can return a reference even for what is absent. It has no
// keys or items, so a further lookup in it ends here again.
const Json& Missing() {
    static const Json null;
    return null;
}

// The number must fill the whole text: "12a", " 12" and "+12" all give nothing. The check for
// finite values is needed because from_chars also accepts "inf" and "nan".
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

void AppendQuoted(std::string& out, std::string_view text) {
    // Plain printable ASCII needs no escapes, and lenient text is full of such words.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // The false leaves characters beyond ASCII unescaped. The replace handler matters because the
    // default one throws on bytes that are not UTF-8.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CheckSize(std::string_view text) {
    if (text.size() > kMaxTextSize) throw FormatError("the JSON text is too long");
}

// The length of the quoted string at the front of the text, or of all the text if the string never ends.
std::size_t QuotedLength(std::string_view text) {
    // Starts behind the opening quote. A backslash skips the character after it as well, so an
    // escaped quote does not end the string.
    std::size_t at = 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    // The skip can overshoot a text that ends in a backslash, hence the limit.
    return std::min(at + 1, text.size());
}

// The word must not be empty. A word such as 007 starts like a number but is not valid JSON, so it
// is quoted and keeps its zeros.
bool NeedsQuotes(std::string_view word) {
    if (word == "true" || word == "false" || word == "null") return false;
    // Any other bare value is a number. The parser's verdict on a word costs it an exception.
    if (word.front() != '-' && (word.front() < '0' || word.front() > '9')) return true;
    return word.size() > kLongestNumber || !nlohmann::json::accept(word);
}

// Turns lenient JSON into strict JSON.
std::string QuoteBareWords(std::string_view text) {
    constexpr std::string_view kWordEnds = "\"{}[]:, \t\r\n";
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would count as a word and come out quoted in front of the first
    // brace.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::string strict;
    while (!text.empty()) {
        // A quote is itself a word end, so the length is zero at the start of a quoted string,
        // which is therefore copied as it stands.
        const std::size_t word_length = std::min(text.find_first_of(kWordEnds), text.size());
        // A mark or space moves on by one byte; with a length of zero the loop would never end.
        // {"UID":12e4ab} splits into {, "UID", :, 12e4ab and }, and only 12e4ab gains quotes.
        const std::size_t length =
            text.front() == '"' ? QuotedLength(text) : std::max<std::size_t>(word_length, 1);
        const std::string_view token = text.substr(0, length);
        if (word_length > 0 && NeedsQuotes(token)) {
            AppendQuoted(strict, token);
        } else {
            strict += token;
        }
        // Quotes and escapes make the text grow, so the limit is checked again for each token.
        CheckSize(strict);
        text.remove_prefix(length);
    }
    return strict;
}

}  // namespace

// Builds the tree from the parser's events, within the limits.
class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Place({}); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override {
        return Place({Kind::Number, std::to_string(value)});
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Place({Kind::Number, std::to_string(value)});
    }
    // Keeps the digits as written and ignores the parsed double, so nothing is rounded. Integers
    // too large for 64 bits arrive here too.
    bool number_float(number_float_t, const string_t& written) override {
        // The parser hands the digits over with the locale's decimal mark.
        std::string digits = written;
        std::ranges::replace(digits, ',', '.');
        return Place({Kind::Number, std::move(digits)});
    }
    bool string(string_t& text) override { return Place(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    // The value follows in a later event and lands in the same container, which keeps keys_ and
    // items_ in step. A repeated name is stored twice.
    bool key(string_t& name) override {
        open_.back().keys_.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }
    // Throws instead of returning false, so Parse need not look at the result of sax_parse.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw FormatError(fmt::format("malformed JSON at byte {}", position));
    }

    Json root;

private:
    bool Place(Json value) {
        if (++value_count_ > kMaxValues) throw FormatError("the JSON text holds too many values");
        if (open_.empty()) {
            root = std::move(value);
        } else {
            open_.back().items_.push_back(std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push: 64 containers may be open at once, and the 65th fails.
        if (open_.size() == kMaxDepth) throw FormatError("the JSON text is nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    // The container leaves the stack before it is placed, so that it goes into its parent. In
    // [1,[2]] the inner array lands in the outer one, whose own end finds the stack empty and
    // makes it the root.
    bool Close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return Place(std::move(container));
    }

    // The containers begun but not yet ended, outermost first.
    std::vector<Json> open_;
    std::size_t value_count_ = 0;
};

Json Json::Parse(std::string_view text) {
    CheckSize(text);
    // The parser would take a zero byte for the end, and so overlook what follows it.
    if (text.find('\0') != std::string_view::npos) throw FormatError("the JSON text holds a zero byte");
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

Json Json::ParseLenient(std::string_view text) {
    CheckSize(text);
    return Parse(QuoteBareWords(text));
}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object(Kind::Object, "");
    for (const auto& [key, value] : members) object.Add(key, value);
    return object;
}

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array, "");
    array.items_ = std::move(items);
    return array;
}

Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}

Json::Json(int value) : Json(std::int64_t{value}) {}

Json::Json(std::int64_t value) : Json(Kind::Number, std::to_string(value)) {}

// A value that is not finite leaves the node at its default, null. Otherwise fmt writes the
// shortest digits that read back as the same float.
Json::Json(float value) {
    if (std::isfinite(value)) *this = Json(Kind::Number, fmt::to_string(value));
}

Json::Json(std::string text) : Json(Kind::Text, std::move(text)) {}

// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* text) : Json(Kind::Text, text) {}

// Goes through double, which holds every int exactly, so "1e3" gives 1000 and "3.0" gives 3, while
// "2.5" and "2147483648" give nothing.
std::optional<int> Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = ParseNumber<double>(text_);
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<float> Json::AsFloat() const {
    return ParseNumber<float>(text_);
}

std::optional<bool> Json::AsBool() const {
    return IsBool() ? std::optional(text_ == "true") : std::nullopt;
}

// Searches in order, so the first of several equal names wins. The reference points into this
// node, and adding to the node may invalidate it.
const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? Missing() : items_[found - keys_.begin()];
}

const Json& Json::operator[](std::size_t index) const {
    return index < items_.size() ? items_[index] : Missing();
}

// Does not look for an existing member of that name; both would be kept and written.
void Json::Add(std::string key, Json value) {
    if (!IsObject()) throw std::logic_error("Only a JSON object has members");
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
}

void Json::Append(Json item) {
    if (!IsArray()) throw std::logic_error("Only a JSON array has items");
    items_.push_back(std::move(item));
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool:
        case Kind::Number: out += text_; return;
        case Kind::Text: AppendQuoted(out, text_); return;
        case Kind::Array:
        case Kind::Object:
            out += IsObject() ? '{' : '[';
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i > 0) out += ',';
                if (IsObject()) {
                    AppendQuoted(out, keys_[i]);
                    out += ':';
                }
                items_[i].DumpTo(out);
            }
            out += IsObject() ? '}' : ']';
    }
}

}  // namespace spinwright::platform
