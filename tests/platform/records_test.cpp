/*
 * Checks that records survive a trip through JSON and through the binary format, and that bad
 * input to either ends in FormatError. A record describes itself once in ListFields, and both
 * formats read and write through that list, so its order is the order of the written members. The
 * small records below supply private fields, nulls, derived classes, shared objects and links back
 * to themselves. StockedShop fills a Shop with awkward values, and the damage tests cut, edit or
 * flip bytes of its binary form.
 */
#include <gmock/gmock.h>

#include "platform/records/binary_records.h"
#include "platform/records/json_records.h"

namespace spinwright::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap between the values shows that the number itself is written, not the position: Rare comes
// out as 4.
enum class Rarity { Common = 1, Rare = 4 };

struct Stats : Record {
    float attack = 0;

    void ListFields(FieldList& fields) override { fields.Add("Attack", attack); }
};

struct Row : Record {
    int id = 0;

    void ListFields(FieldList& fields) override { fields.Add("ID", id); }
};

struct SkinRow : Row {
    Rarity rarity = Rarity::Common;
    Stats stats;

    void ListFields(FieldList& fields) override {
        // The base fields go first, which puts ID ahead of rarity and stats in the written text.
        Row::ListFields(fields);
        fields.Add("rarity", rarity);
        fields.Add("stats", stats);
    }
};

// Offers declares SkinRow as its only derived class, so the binary writer must refuse an object of
// this one.
struct UnlistedRow : Row {};

struct Shop : Record {
    std::string name = "new";
    std::optional<std::string> motto;
    bool is_open = false;
    // Not empty, so that a reader which appended to the default instead of replacing it would be
    // caught.
    std::vector<int> prices = {7};
    std::vector<float> weights;
    std::vector<std::string> tags;
    std::vector<Stats> bonuses;
    std::vector<std::shared_ptr<Row>> offers;
    // Starts as an object to tell the two readers apart: a null in JSON leaves it in place, a null
    // in the binary form replaces it.
    std::shared_ptr<Stats> best = std::make_shared<Stats>();
    std::shared_ptr<SkinRow> cached;
    int gold = 0;
    int mask = 0;

    void ListFields(FieldList& fields) override {
        fields.Add("Name", name);
        fields.Add("Motto", motto);
        fields.Add("Open", is_open);
        fields.Add("Prices", prices);
        fields.Add("Weights", weights);
        fields.Add("Tags", tags);
        fields.Add("Bonuses", bonuses);
        fields.Add<SkinRow>("Offers", offers);
        fields.Add("Best", best);
        // Private fields go into the binary form only. ToJson leaves them out, and FromJson
        // ignores a "mask" in its input.
        fields.AddPrivate("cached", cached);
        fields.AddPrivate("mask", mask);
        // Gold is held XORed with mask. The binary form stores both as they are, but JSON carries
        // no mask and so needs the plain amount: 23470 ^ 0x5a5a is 500.
        int sent_gold = fields.IsJson() ? gold ^ mask : gold;
        fields.Add("Gold", sent_gold);
        // Add filled only the local copy, so a read has to bring it back. A shop fresh from JSON
        // has a mask of 0, where the plain and the held amount are the same. Without the
        // condition, writing JSON would overwrite gold with the plain amount.
        if (fields.IsReading()) gold = sent_gold;
    }
};

struct Chain : Record {
    std::shared_ptr<Chain> next;

    void ListFields(FieldList& fields) override { fields.Add("next", next); }
};

Shop StockedShop() {
    Shop shop;
    shop.name = "夜市 \"100%\"\n";
    shop.is_open = true;
    shop.prices = {-1, 2147483647};
    // JSON must print these as 0.1 and 1e-07, the short texts that read back as the same float,
    // without the extra digits of a conversion to double.
    shop.weights = {0.1f, 1e-7f};
    shop.tags = {"", "木"};
    shop.bonuses.resize(1);
    shop.cached = std::make_shared<SkinRow>();
    shop.cached->id = 3001;
    shop.cached->rarity = Rarity::Rare;
    shop.cached->stats.attack = 11.5f;
    // The second offer and cached are one object, and the binary form has to keep them one.
    shop.offers = {std::make_shared<Row>(), shop.cached};
    shop.best = nullptr;
    shop.mask = 0x5a5a;
    shop.gold = 500 ^ shop.mask;
    return shop;
}

// Changes the first match only. If the pattern does not occur, find gives npos and replace throws
// std::out_of_range, so a pattern that no longer fits the stream fails the test instead of passing
// on unchanged bytes.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(JsonRecords, WritesThePublicFieldsAndReadsThemBack) {
    const std::string text = ToJson(StockedShop());
    EXPECT_EQ(
        text,
        R"({"Name":"夜市 \"100%\"\n","Motto":null,"Open":true,"Prices":[-1,2147483647],)"
        R"("Weights":[0.1,1e-07],"Tags":["","木"],"Bonuses":[{"Attack":0}],)"
        R"("Offers":[{"ID":0},{"ID":3001,"rarity":4,"stats":{"Attack":11.5}}],"Best":null,"Gold":500})");

    const auto shop = FromJson<Shop>(text);
    EXPECT_EQ(shop->name, StockedShop().name);
    EXPECT_TRUE(shop->is_open);
    EXPECT_THAT(shop->prices, ElementsAre(-1, 2147483647));
    EXPECT_THAT(shop->weights, ElementsAre(0.1f, 1e-7f));
    EXPECT_EQ(shop->offers.at(1)->id, 3001);
    // The mask was not in the text and stays 0, so gold itself is 500 here.
    EXPECT_EQ(shop->gold ^ shop->mask, 500);
}

TEST(JsonRecords, TakesNumbersAsTextAndKeepsWhatIsMissing) {
    const auto shop = FromJson<Shop>(
        R"({"Weights":["0.04",0.5],"Gold":"12","Motto":1.50,"Best":null,"mask":9,"Other":[]})");
    EXPECT_THAT(shop->weights, ElementsAre(0.04f, 0.5f));
    EXPECT_EQ(shop->gold, 12);
    // A number read into a text field keeps its digits as they were written, with the last zero.
    EXPECT_EQ(shop->motto, "1.50");
    EXPECT_EQ(shop->name, "new");
    EXPECT_NE(shop->best, nullptr);
    EXPECT_EQ(shop->mask, 0);
}

TEST(JsonRecords, RefusesValuesThatDoNotFit) {
    // Several of these sit just past a limit: 2147483648 is one more than an int holds, and 1e39
    // is beyond the largest float, about 3.4e38. The texts "nan" and "inf" are refused although
    // other numbers may come as text.
    for (const char* text :
         {"[]", "null", R"({"Gold":1.5})", R"({"Gold":2147483648})", R"({"Gold":"many"})", R"({"Open":1})",
          R"({"Name":{}})", R"({"Weights":[1e39]})", R"({"Weights":["nan"]})", R"({"Weights":["inf"]})",
          R"({"Weights":3})", R"({"Offers":[null]})", R"({"Best":[]})"}) {
        EXPECT_THROW(FromJson<Shop>(text), FormatError) << text;
    }
    EXPECT_THAT([] { FromJson<Shop>(R"({"Best":{"Attack":true}})"); },
                ThrowsMessage<FormatError>(HasSubstr("Attack")));
}

TEST(BinaryRecords, KeepsPrivateFieldsNullsDerivedClassesAndSharing) {
    Shop saved = StockedShop();
    // Long enough to need a length prefix of three bytes, since two bytes of seven bits each end
    // at 16383.
    saved.motto = std::string(20'000, 'x');
    saved.offers.push_back(nullptr);
    const std::string bytes = ToBinary(saved);

    const auto shop = FromBinary<Shop>(bytes);
    EXPECT_EQ(ToJson(*shop), ToJson(saved));
    EXPECT_EQ(shop->gold, saved.gold);
    EXPECT_EQ(shop->mask, saved.mask);
    EXPECT_EQ(shop->best, nullptr);
    // Compares pointers, not content: two equal copies would fail.
    EXPECT_EQ(shop->offers.at(1), shop->cached);
    EXPECT_EQ(FromBinary<Shop>(ToBinary(Shop()))->motto, std::nullopt);
    // A sound stream whose outermost object is of another class gives null, not an error.
    EXPECT_EQ(FromBinary<Row>(bytes), nullptr);
}

// These bytes were put together by hand from the format's rules. Players' files depend on them.
const std::string kHeader =
    "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"
    "\x0c\2\0\0\0\x41Spinwright, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"s;
// Stops just before the value of next, so that each test can append its own. The s suffix matters:
// without it the text would end at its first zero byte.
const std::string kFirstLink = "\5\1\0\0\0\5Chain\1\0\0\0\4next\4\5Chain\2\0\0\0\2\0\0\0"s;

TEST(BinaryRecords, FollowsTheFormatByteForByte) {
    Chain chain;
    chain.next = std::make_shared<Chain>();
    EXPECT_EQ(ToBinary(chain), kHeader + kFirstLink +
                                   "\x09\3\0\0\0"
                                   "\1\3\0\0\0\1\0\0\0\x0a"
                                   "\x0b"s);

    // Lists ID as the only member, as if rarity and stats had not existed when it was saved.
    // Members that a stream lacks must not make it unreadable.
    const std::string older_skin = kHeader +
                                   "\5\1\0\0\0\7SkinRow\1\0\0\0\2ID\0\x08\2\0\0\0"
                                   "\x2a\0\0\0\x0b"s;
    EXPECT_EQ(FromBinary<SkinRow>(older_skin)->id, 42);
}

TEST(BinaryRecords, RefusesToWriteWhatCouldNotBeRead) {
    Shop unlisted;
    unlisted.offers = {std::make_shared<UnlistedRow>()};
    EXPECT_THAT([&] { ToBinary(unlisted); }, ThrowsMessage<FormatError>(HasSubstr("UnlistedRow")));

    Shop huge;
    huge.name.resize(17 << 20);
    EXPECT_THROW(ToBinary(huge), FormatError);

    const auto ring = std::make_shared<Chain>();
    // The ring has no end to write, so both writers have to give up with an error instead of
    // recursing until the stack runs out.
    ring->next = ring;
    EXPECT_THROW(ToBinary(*ring), FormatError);
    EXPECT_THROW(ToJson(*ring), FormatError);
    // Opens the ring again. Otherwise the object would hold the last reference to itself and never
    // be freed.
    ring->next = nullptr;
}

TEST(BinaryRecords, RefusesDamagedAndHostileStreams) {
    const std::string shop = ToBinary(StockedShop());
    // Tries every proper prefix, from the empty stream to the one that lacks only its last byte.
    for (std::size_t length = 0; length < shop.size(); ++length) {
        EXPECT_THROW(FromBinary<Shop>(shop.substr(0, length)), FormatError) << length;
    }

    // One large text that a list refers to a thousand times.
    std::string bomb = kHeader + "\5\1\0\0\0\4Shop\1\0\0\0\4Tags\6\2\0\0\0\x09\3\0\0\0"s +
                       "\x11\3\0\0\0\xe9\3\0\0\6\4\0\0\0\x80\x80\x40"s + std::string(1 << 20, 'x');
    // Each reference takes five bytes but would become a text of 1 MiB, so about 1 MiB of input
    // would grow to about 1 GiB. The reader has to count the text it hands out, not the bytes it
    // takes in.
    for (int i = 0; i < 1000; ++i) bomb += "\x09\4\0\0\0"s;

    // Apart from the appended bytes, the edits keep the stream's length, so only the one changed
    // name or count is wrong. The changed count turns a list of 2 into one of 2147483647, which
    // must be refused before room is made for it.
    const std::pair<std::string, const char*> cases[] = {
        {shop + "x", "follow its end"},
        {Replaced(shop, "Offers", "Offerz"), "unknown member"},
        {Replaced(shop, "\7SkinRow\3\0\0\0"s, "\7EvilRow\3\0\0\0"s), "unknown class"},
        {Replaced(shop, "\2\0\0\0\x08\xff\xff\xff\xff"s, "\xff\xff\xff\x7f\x08\xff\xff\xff\xff"s),
         "too large"},
        {bomb + "\x0b", "too much text"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { FromBinary<Shop>(bytes); }, ThrowsMessage<FormatError>(HasSubstr(reason)));
    }
    // The appended link leads back to the object that holds it. The reader reports the depth and
    // does not return a ring.
    EXPECT_THAT([] { FromBinary<Chain>(kHeader + kFirstLink + "\x09\1\0\0\0\x0b"s); },
                ThrowsMessage<FormatError>(HasSubstr("too deeply")));
}

// The format's texts are UTF-8, and other readers refuse a stream that holds any other text.
TEST(BinaryRecords, TakesAndWritesOnlyStrictUtf8) {
    // The cases sit on both sides of each bound. U+D7FF and U+E000 pass as the neighbours of the
    // surrogates, while \xed\xa0\x80, which would be U+D800, fails. U+10FFFF is the last code
    // point allowed. The other refusals are overlong forms, stray bytes and a character that is
    // cut short.
    const std::pair<std::string, bool> texts[] = {
        {"", true},
        {"\x7f", true},
        {"\xc2\x80", true},
        {"木", true},
        {"\xed\x9f\xbf", true},
        {"\xee\x80\x80", true},
        {"😀", true},
        {"\xf4\x8f\xbf\xbf", true},
        {"\x80", false},
        {"\xc0\xaf", false},
        {"\xc1\xbf", false},
        {"\xe0\x80\xaf", false},
        {"\xf0\x80\x80\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xed\xbf\xbf", false},
        {"\xf4\x90\x80\x80", false},
        {"\xf5\x80\x80\x80", false},
        {"\xe6\x97", false},
        {"a\xff", false},
    };
    for (const auto& [text, is_utf8] : texts) {
        Shop shop;
        shop.name = std::string(text.size(), '~');
        // The length byte in front keeps the match from landing elsewhere. One byte is enough
        // because the texts are far shorter than 128. For the empty text a zero byte is replaced
        // by itself, which changes nothing.
        const std::string placeholder = static_cast<char>(text.size()) + shop.name;
        const std::string bytes =
            Replaced(ToBinary(shop), placeholder, static_cast<char>(text.size()) + text);
        const std::string json = R"({"Name":")" + text + R"("})";
        if (is_utf8) {
            EXPECT_EQ(FromBinary<Shop>(bytes)->name, text);
            EXPECT_EQ(FromJson<Shop>(json)->name, text);
        } else {
            EXPECT_THAT([&] { FromBinary<Shop>(bytes); }, ThrowsMessage<FormatError>(HasSubstr("not UTF-8")))
                << testing::PrintToString(text);
            EXPECT_THROW(FromJson<Shop>(json), FormatError) << testing::PrintToString(text);
        }

        // A text that is not UTF-8 can only have come from a bug, and is written as well as it goes.
        shop.name = "<" + text + ">";
        // Reading back also proves that the writer produced strict UTF-8, as FromBinary would
        // throw otherwise.
        const std::string written = FromBinary<Shop>(ToBinary(shop))->name;
        EXPECT_EQ(written == shop.name, is_utf8) << testing::PrintToString(text);
        EXPECT_THAT(written, testing::StartsWith("<"));
        EXPECT_THAT(written, testing::EndsWith(">"));
        EXPECT_NO_THROW(FromJson<Shop>(ToJson(shop)));
        // Both writers must mend a bad text in the same way.
        EXPECT_EQ(FromJson<Shop>(ToJson(shop))->name, written);
    }
}

// A changed number is still a number, so an error is not certain. Any other outcome is a fault.
TEST(BinaryRecords, SurvivesEveryChangedByte) {
    const std::string shop = ToBinary(StockedShop());
    for (std::size_t at = 0; at < shop.size(); ++at) {
        for (const int change : {0x01, 0x04, 0x80, 0xff}) {
            std::string damaged = shop;
            // None of the masks is 0, so the byte really changes. They flip the lowest bit, a
            // middle one, the highest, and then all eight.
            damaged[at] = static_cast<char>(damaged[at] ^ change);
            try {
                // The result is ignored, as both an object and a FormatError are fine. Any other
                // exception leaves the try block and fails the test.
                FromBinary<Shop>(damaged);
            } catch (const FormatError&) {
            }
        }
    }
}

}  // namespace
}  // namespace spinwright::platform
