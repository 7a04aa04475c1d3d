/*
 * Checks how DataTree, a JSON-like value, behaves when it is built, read, changed, copied and
 * printed. The first tests cover kinds and conversions, the middle ones change objects, keys and
 * arrays and then copy, move and alias them, and the last ones cover size, equality and JSON text.
 * dump() is the usual yardstick, because one string shows contents and order together. For parsing
 * and printing, nlohmann::ordered_json serves as the reference, since it also keeps keys in
 * writing order. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeJson.h"

namespace DataTreeTypeTests {

using Platform::DataTree;
using Platform::DataTreeKey;
using Kind = DataTree::value_t;

TEST(DataTreeType, EveryKindOfValueKeepsItsKindNameAndText) {
    struct Case {
        const char* name;
        DataTree tree;
        Kind kind;
        const char* typeName;
        const char* text;
    };
    // A braced list becomes an object when its elements are pairs led by text, and an array
    // otherwise: {{"a", 1}} style input gives an object, while {{1, 2}} gives [[1,2]].
    // DataTree::array() overrides that guess, so the same pair stays a list, [["a",1]]. The number
    // rows use the ends of the 64-bit ranges, where a detour through double would lose digits.
    const Case cases[] = {
        {"default", DataTree(), Kind::null, "null", "null"},
        {"nullptr", DataTree(nullptr), Kind::null, "null", "null"},
        {"true", DataTree(true), Kind::boolean, "boolean", "true"},
        {"int", DataTree(-5), Kind::number_integer, "number", "-5"},
        {"int64 lowest", DataTree(std::numeric_limits<int64_t>::min()), Kind::number_integer, "number",
         "-9223372036854775808"},
        {"unsigned", DataTree(7u), Kind::number_unsigned, "number", "7"},
        {"uint64 largest", DataTree(std::numeric_limits<uint64_t>::max()), Kind::number_unsigned, "number",
         "18446744073709551615"},
        {"double", DataTree(0.1), Kind::number_float, "number", "0.1"},
        {"float widened", DataTree(0.5f), Kind::number_float, "number", "0.5"},
        {"literal", DataTree("abc"), Kind::string, "string", "\"abc\""},
        {"std::string", DataTree(std::string(40, 'x')), Kind::string, "string",
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\""},
        {"string_view", DataTree(std::string_view("a\"b")), Kind::string, "string", R"("a\"b")"},
        {"empty object", DataTree::object(), Kind::object, "object", "{}"},
        {"empty array", DataTree::array(), Kind::array, "array", "[]"},
        {"kind object", DataTree(Kind::object), Kind::object, "object", "{}"},
        {"kind string", DataTree(Kind::string), Kind::string, "string", "\"\""},
        {"pairs make an object", DataTree{{"a", 1}, {"b", "x"}}, Kind::object, "object", R"({"a":1,"b":"x"})"},
        {"other lists an array", DataTree{1, "a", nullptr}, Kind::array, "array", R"([1,"a",null])"},
        {"pair led by a number", DataTree{{1, 2}}, Kind::array, "array", "[[1,2]]"},
        {"nested", DataTree{{"$type", "System.Int32"}, {"$content", 5}}, Kind::object, "object",
         R"({"$type":"System.Int32","$content":5})"},
        {"array of pairs kept", DataTree::array({{"a", 1}}), Kind::array, "array", R"([["a",1]])"},
        {"explicit object", DataTree::object({{"k", DataTree::array()}}), Kind::object, "object", R"({"k":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tree.type(), c.kind);
        EXPECT_STREQ(c.tree.type_name(), c.typeName);
        EXPECT_EQ(c.tree.dump(), c.text);
        // The expected answer is derived from the kind, so scalars are also checked to answer
        // false.
        EXPECT_EQ(c.tree.is_structured(), c.kind == Kind::object || c.kind == Kind::array);
        EXPECT_EQ(c.tree.is_number(),
                  c.kind == Kind::number_integer || c.kind == Kind::number_unsigned || c.kind == Kind::number_float);
    }
    // object() demands pairs led by text. It throws on bare numbers instead of falling back to an
    // array.
    EXPECT_THROW(DataTree::object({1, 2}), std::exception);
}

TEST(DataTreeType, ValuesConvertAsTheJsonLibraryDoes) {
    // A fraction is cut off, not rounded: 3.75 gives 3.
    EXPECT_EQ(DataTree(3.75).get<int>(), 3);
    EXPECT_EQ(DataTree(4u).get<int64_t>(), 4);
    EXPECT_EQ(DataTree(-2).get<double>(), -2.0);
    EXPECT_EQ(DataTree(true).get<int>(), 1);
    EXPECT_EQ(DataTree("t").get<std::string>(), "t");
    EXPECT_EQ(DataTree("t").get_string_view(), "t");
    // Numbers and text do not convert into each other in either direction, and a number is refused
    // as a bool although a bool converts to an int.
    EXPECT_THROW(DataTree(1).get<std::string>(), std::exception);
    EXPECT_THROW(DataTree("1").get<int>(), std::exception);
    EXPECT_THROW(DataTree(1).get<bool>(), std::exception);
    // get_ref hands out the stored value itself, so the type asked for must match the stored kind;
    // nothing is converted.
    EXPECT_THROW(DataTree(1).get_ref<const std::string&>(), std::exception);
    EXPECT_THROW(DataTree::array().get_ref<const DataTree::object_t&>(), std::exception);

    DataTree tree = 5;
    // 5 is held as a signed 64-bit integer, so this reference matches and writes straight into the
    // tree.
    tree.get_ref<int64_t&>() = 9;
    EXPECT_EQ(tree.get<int>(), 9);
    // On a mismatch get_ptr returns null where get_ref throws. 7u is held as unsigned, so a signed
    // pointer is refused even though 7 would fit.
    EXPECT_EQ(DataTree(7u).get_ptr<const int64_t*>(), nullptr);
    ASSERT_NE(DataTree(7u).get_ptr<const uint64_t*>(), nullptr);

    const DataTree record{{"a", 1}, {"b", "text"}};
    // value() falls back to its second argument when the key is missing, and that argument also
    // sets the result type: a literal gives text back.
    EXPECT_EQ(record.value("a", 0), 1);
    EXPECT_EQ(record.value("missing", 42), 42);
    EXPECT_EQ(record.value("b", "none"), "text");
    EXPECT_EQ(record.value("c", "none"), "none");
    // The fallback covers a missing key, not a wrong kind: asking a number for a key throws.
    EXPECT_THROW(DataTree(1).value("a", 0), std::exception);
}

TEST(DataTreeType, ObjectsKeepWritingOrderAndFindTheirKeys) {
    const std::string longKey(64, 'k');
    DataTree tree;
    // The tree starts as null; the first subscript by key turns it into an object.
    tree["zeta"] = 1;
    tree["alpha"] = "two";
    tree[longKey] = 3.5;
    tree["alpha"] = "second"; // replaces in place
    // This key and the next are 20 and 21 bytes long, so together with the 64-byte key they cover
    // short and long key text in one object.
    tree["exactly twenty bytes"] = 4;
    tree["twenty-one bytes long"] = 5;
    ASSERT_TRUE(tree.is_object());
    EXPECT_EQ(tree.dump(), R"({"zeta":1,"alpha":"second",")" + longKey +
                               R"(":3.5,"exactly twenty bytes":4,"twenty-one bytes long":5})");

    std::vector<std::string> keys;
    for (auto it = tree.begin(); it != tree.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"zeta", "alpha", longKey, "exactly twenty bytes", "twenty-one bytes long"}));
    keys.clear();
    for (const auto& [key, value] : tree.items()) keys.push_back(key);
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[2], longKey);

    EXPECT_TRUE(tree.contains(longKey));
    EXPECT_EQ(tree.count("zeta"), 1u);
    EXPECT_EQ(tree.count("zet"), 0u);
    EXPECT_EQ(tree.find("alpha")->get<std::string>(), "second");
    // A missing key gives end() from find and an exception from at().
    EXPECT_EQ(tree.find("nothing"), tree.end());
    EXPECT_EQ(tree.at(longKey).get<double>(), 3.5);
    EXPECT_THROW(tree.at("nothing"), std::exception);
    const DataTree& constant = tree;
    // The const subscript yields a null value for a missing key, whereas the non-const one used
    // above would insert an entry.
    EXPECT_TRUE(constant["nothing"].is_null());
    EXPECT_EQ(constant.size(), 5u); // reading a missing key adds nothing

    // Erasing by key returns the number of entries removed, so a second try gives 0 and is no
    // error.
    EXPECT_EQ(tree.erase("alpha"), 1u);
    EXPECT_EQ(tree.erase("alpha"), 0u);
    tree.erase(tree.find("zeta"));
    EXPECT_EQ(tree.dump(), R"({")" + longKey + R"(":3.5,"exactly twenty bytes":4,"twenty-one bytes long":5})");

    // The object's storage is open as a sequence of key and value pairs. Entries can be appended
    // and indexed by position, here the new one at index 3 after the three that remain.
    auto& entries = tree.get_ref<DataTree::object_t&>();
    entries.emplace_back(std::string("added"), DataTree::array());
    EXPECT_EQ(entries.back().first, "added");
    EXPECT_EQ(entries.back().first, std::string_view("added"));
    EXPECT_EQ(std::string_view(entries[0].first), longKey);
    EXPECT_TRUE((entries.begin() + 3)->second.is_array());

    // The hint tells find_value where to start and is left one past the hit. The key at index 2
    // leaves 3; the next search starts at 3, wraps round to index 0 and leaves 1. Reading keys in
    // stored order therefore finds each one at once.
    size_t hint = 0;
    EXPECT_EQ(tree.find_value("twenty-one bytes long", hint)->get<int>(), 5);
    EXPECT_EQ(hint, 3u);
    EXPECT_EQ(tree.find_value(longKey, hint)->get<double>(), 3.5); // wraps to the start
    EXPECT_EQ(hint, 1u);
    EXPECT_EQ(tree.find_value("nothing", hint), nullptr);
    // A value that is not an object gives a null pointer here, unlike the subscript below, which
    // throws.
    EXPECT_EQ(DataTree(1).find_value("a"), nullptr);

    EXPECT_THROW(DataTree(1)["a"], std::exception);
}

TEST(DataTreeType, KeysHoldShortAndLongTextAndCompareWithAnyText) {
    // The lengths include zero and both sides of twenty bytes, so a change in how short and long
    // keys are stored shows up here.
    for (size_t length : {0, 1, 19, 20, 21, 200}) {
        SCOPED_TRACE(length);
        std::string text(length, 'q');
        // A different last byte exposes a copy that loses or overwrites the end. An empty text has
        // no last byte to change.
        if (length > 0) text[length - 1] = 'z';
        DataTreeKey key(text);
        EXPECT_EQ(key.size(), length);
        EXPECT_EQ(key, text);
        EXPECT_EQ(key, std::string_view(text));
        EXPECT_EQ(key, text.c_str());
        EXPECT_NE(key, text + "!");
        DataTreeKey copy(key);
        DataTreeKey moved(std::move(copy));
        EXPECT_EQ(moved, key);
        // A moved-from key must read as empty at every one of these lengths, not just when its
        // text was long.
        EXPECT_TRUE(copy.empty());
        DataTreeKey assigned;
        assigned = moved;
        // The alias makes the next line assign the key to itself, which must not release the text
        // before it is copied.
        const DataTreeKey& same = assigned;
        assigned = same;
        EXPECT_EQ(assigned.str(), text);
        EXPECT_EQ(std::string(assigned), text);
    }
}

TEST(DataTreeType, CopiesAreDeepAndMovesLeaveNull) {
    // "list" becomes an array of three items, 1, 2 and an object, because its first element is no
    // pair. The long texts and the nesting give a shallow copy something to share by mistake.
    DataTree original{{"name", std::string(30, 'n')}, {"list", {1, 2, {{"deep", "value that is long enough"}}}}};
    DataTree copy = original;
    EXPECT_EQ(copy, original);
    // Both the deepest value and a top-level one are changed in the copy; the original must show
    // neither change.
    copy["list"][2]["deep"] = "changed";
    copy["name"] = 1;
    EXPECT_EQ(original["list"][2]["deep"].get<std::string>(), "value that is long enough");
    EXPECT_EQ(original["name"].get<std::string>(), std::string(30, 'n'));
    EXPECT_NE(copy, original);

    DataTree moved = std::move(copy);
    EXPECT_TRUE(copy.is_null()); // NOLINT(bugprone-use-after-move): the moved-from state is defined
    EXPECT_EQ(moved["list"][2]["deep"].get<std::string>(), "changed");

    // A number, a text and an array are each moved onto themselves. Since a move leaves null
    // behind, an unguarded self-move would wipe the value.
    for (DataTree value : {DataTree(5), DataTree("text"), DataTree::array({1})}) {
        DataTree& alias = value;
        value = std::move(alias);
        EXPECT_FALSE(value.is_null());
    }
    DataTree self = original;
    DataTree& itself = self;
    self = itself;
    EXPECT_EQ(self, original);
    self = std::move(itself);
    EXPECT_EQ(self, original);

    // Assigning a node its own child, by copy and by move, keeps the child.
    DataTree parent = original;
    // The source lives inside the value being overwritten, so it has to be taken out before the
    // old contents are released. The three steps walk down from the whole tree to [1,2,{...}],
    // then to the object at index 2, then to its text.
    parent = parent["list"];
    EXPECT_EQ(parent, original["list"]);
    parent = std::move(parent[2]);
    EXPECT_EQ(parent.dump(), R"({"deep":"value that is long enough"})");
    parent = parent["deep"];
    EXPECT_EQ(parent.get<std::string>(), "value that is long enough");

    DataTree a = "text that is rather too long for any small buffer";
    DataTree b = DataTree::array({1, 2});
    // One side is a long text and the other an array, so the swap must exchange the kind along
    // with the contents.
    swap(a, b);
    EXPECT_EQ(a.dump(), "[1,2]");
    EXPECT_EQ(b.get<std::string>(), "text that is rather too long for any small buffer");
    a.swap(a);
    EXPECT_EQ(a.dump(), "[1,2]");
}

TEST(DataTreeType, ArraysGrowInPlaceAndEraseInOrder) {
    DataTree list;
    for (int i = 0; i < 5; ++i) list.push_back(i);
    list.emplace_back("five");
    // Indexes 0 to 5 are filled, so writing index 8 adds nulls at 6 and 7 first.
    list[8] = 8; // pads with nulls
    EXPECT_EQ(list.dump(), R"([0,1,2,3,4,"five",null,null,8])");
    // Index 1 goes first, which moves "five" from index 5 to index 4, where the iterator erase
    // then removes it.
    list.erase(size_t{1});
    list.erase(list.begin() + 4);
    EXPECT_EQ(list.dump(), "[0,2,3,4,null,null,8]");
    EXPECT_EQ(list.front().get<int>(), 0);
    EXPECT_EQ(list.back().get<int>(), 8);
    // Seven items remain, so 7 is one past the end. as_const picks the const subscript, which
    // throws; the non-const one would grow the array as above.
    EXPECT_THROW(list.at(7), std::exception);
    EXPECT_THROW(std::as_const(list)[7], std::exception);

    // An item pushed from the array itself survives the array's growth.
    auto& items = list.get_ref<DataTree::array_t&>();
    DataTree words = DataTree::array({std::string(50, 'w')});
    auto& wordItems = words.get_ref<DataTree::array_t&>();
    // front() refers to an item inside the array, and growth may move the storage during the push.
    // The value must be taken before the old storage goes; 1 item and 40 pushes make 41.
    for (int i = 0; i < 40; ++i) wordItems.push_back(wordItems.front());
    EXPECT_EQ(words.size(), 41u);
    for (const auto& word : wordItems) EXPECT_EQ(word.get<std::string>(), std::string(50, 'w'));
    // items still refers to the array inside list, so the insertion is visible through list.
    items.insert(items.begin(), DataTree("first"));
    EXPECT_EQ(list[0].get<std::string>(), "first");

    // Iteration over a scalar visits it once, over null never.
    int visits = 0;
    for (const auto& item : DataTree(3)) visits += item.get<int>();
    // Adding 100 makes a stray visit to null stand out from the expected total of 3.
    for ([[maybe_unused]] const auto& item : DataTree()) visits += 100;
    EXPECT_EQ(visits, 3);
    std::vector<std::string> indexKeys;
    // Array items report their index, written as text, in place of a key.
    for (const auto& [key, value] : DataTree::array({"a", "b"}).items()) indexKeys.push_back(key);
    EXPECT_EQ(indexKeys, (std::vector<std::string>{"0", "1"}));

    // size() counts items: null has none and a scalar counts as one. So false is not empty, since
    // empty() looks at the count and not at the value.
    EXPECT_EQ(DataTree().size(), 0u);
    EXPECT_EQ(DataTree(1).size(), 1u);
    EXPECT_TRUE(DataTree().empty());
    EXPECT_FALSE(DataTree(false).empty());
    // A null turns into an array on the first push, as list did above; a number refuses.
    EXPECT_THROW(DataTree(1).push_back(2), std::exception);
}

TEST(DataTreeType, DeepAndWideTreesCopyCompareAndTearDown) {
    // Far deeper than anything written or read: teardown must not exhaust the stack.
    for (bool objects : {false, true}) {
        DataTree deep = "bottom";
        // Each pass wraps the tree in one more container. Moving keeps a pass cheap, while copying
        // would duplicate the whole chain 200000 times.
        for (int i = 0; i < 200000; ++i) {
            DataTree outer = objects ? DataTree::object() : DataTree::array();
            if (objects)
                outer["next"] = std::move(deep);
            else
                outer.push_back(std::move(deep));
            deep = std::move(outer);
        }
        // The innermost text counts as a level too: 200000 containers and the text give 200001.
        EXPECT_EQ(Platform::DataTreeJson::Depth(deep), 200001);
    }

    DataTree wide = DataTree::object();
    auto& entries = wide.get_ref<DataTree::object_t&>();
    // Appending to the entries directly avoids a key lookup per insertion. Each value is an array
    // such as [7,"7"], as a list led by a number is no object.
    for (int i = 0; i < 100000; ++i)
        entries.emplace_back(std::string("a fairly long key number ") + std::to_string(i),
                             DataTree{i, std::to_string(i)});
    DataTree copy = wide;
    EXPECT_EQ(copy, wide);
    EXPECT_EQ(copy.size(), 100000u);
    EXPECT_EQ(copy["a fairly long key number 99999"][1].get<std::string>(), "99999");
    // One changed number in the middle of 100000 entries must be enough to make the trees differ.
    copy["a fairly long key number 50000"][0] = -1;
    EXPECT_NE(copy, wide);
}

TEST(DataTreeType, EqualityComparesNumbersByValueAndObjectsInOrder) {
    struct Case {
        const char* name;
        DataTree a;
        DataTree b;
        bool equal;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Numbers compare by value across their kinds, so 5 equals 5u and 5.0, but a boolean is no
    // number and true differs from 1. Objects compare entry by entry in stored order, so the same
    // pairs written the other way round are unequal.
    const Case cases[] = {
        {"int and unsigned", DataTree(5), DataTree(5u), true},
        {"int and double", DataTree(5), DataTree(5.0), true},
        {"unsigned and double", DataTree(2u), DataTree(2.5), false},
        {"negative and unsigned", DataTree(-1), DataTree(1u), false},
        {"boolean and int", DataTree(true), DataTree(1), false},
        {"nan", DataTree(nan), DataTree(nan), false},
        {"null and null", DataTree(), DataTree(nullptr), true},
        {"null and empty object", DataTree(), DataTree::object(), false},
        {"strings", DataTree("a"), DataTree(std::string("a")), true},
        {"same entries in order", DataTree{{"a", 1}, {"b", 2}}, DataTree{{"a", 1}, {"b", 2}}, true},
        {"same entries out of order", DataTree{{"a", 1}, {"b", 2}}, DataTree{{"b", 2}, {"a", 1}}, false},
        {"arrays", DataTree{1, 2}, DataTree{1, 2, 3}, false},
        {"nested numbers", DataTree{{"x", {1, 2.0}}}, DataTree{{"x", {1u, 2}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both operand orders are tried, because mixed number kinds could take a different path
        // each way.
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    EXPECT_TRUE(DataTree("x") == "x");
    EXPECT_TRUE(DataTree(3) == 3);
}

TEST(DataTreeType, JsonTextRoundTripsThroughTheJsonLibraryUnchanged) {
    const std::string texts[] = {
        R"({"$id":"1","Name":"Zoë \"Q\" \\ \n\t\u0001","List":[1,-2,3.25,1e+300,-0.0,true,false,null],"Big":18446744073709551615,"Low":-9223372036854775808,"Empty":{},"None":[]})",
        R"([[[[{"a":{"b":[{}]}}]]]])",
        R"("just a string")",
        "12",
        R"({"dup":1,"other":2})",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        DataTree tree = DataTree::parse(text);
        // The printed forms are compared, not the input text, because printing may spell a value
        // differently from the input.
        EXPECT_EQ(tree.dump(), nlohmann::ordered_json::parse(text).dump());
        EXPECT_EQ(tree.dump(2), nlohmann::ordered_json::parse(text).dump(2));
        EXPECT_EQ(DataTree::parse(tree.dump()), tree);
        // Going to the library's document and back must lose neither the values nor the key order,
        // since equality depends on both.
        DataTree viaBridge = Platform::DataTreeJson::FromDocument(Platform::DataTreeJson::ToDocument(tree));
        EXPECT_EQ(viaBridge, tree);
    }
    // The kinds of integers are kept as the library reads them.
    EXPECT_TRUE(DataTree::parse("5").is_number_unsigned());
    // A minus sign makes an integer signed, no sign makes it unsigned, and a decimal point makes a
    // float even when the value is whole.
    EXPECT_TRUE(DataTree::parse("-5").is_number_integer());
    EXPECT_FALSE(DataTree::parse("-5").is_number_unsigned());
    EXPECT_TRUE(DataTree::parse("5.0").is_number_float());

    EXPECT_THROW(DataTree::parse("{bad"), std::exception);
    // The second argument is the parser's callback slot, and false turns exceptions off; bad input
    // then comes back as a discarded value.
    EXPECT_TRUE(DataTree::parse("{bad", nullptr, false).is_discarded());

    // Repeated keys appended by hand are printed as they stand.
    DataTree repeated = DataTree::object();
    // emplace_back works on the raw entries and looks for no existing key, so the second "k" is
    // added instead of replacing the first.
    repeated.get_ref<DataTree::object_t&>().emplace_back("k", 1);
    repeated.get_ref<DataTree::object_t&>().emplace_back("k", 2);
    EXPECT_EQ(repeated.dump(), R"({"k":1,"k":2})");

    // Invalid UTF-8 is refused by dump() and replaced by the printer of saves.
    DataTree bad = std::string("a\xff");
    // The byte 0xFF cannot occur in UTF-8. ToText writes the replacement character U+FFFD for it,
    // which is the three bytes expected below.
    EXPECT_THROW(bad.dump(), std::exception);
    EXPECT_EQ(Platform::DataTreeJson::ToText(bad), "\"a\xEF\xBF\xBD\"");
}

} // namespace DataTreeTypeTests
