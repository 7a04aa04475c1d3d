#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "DataTreeFixtures.h"
#include "platform/serialization/DataTreeJson.h"

using namespace QOVA::Model;
using Platform::DataTree;
using Platform::DataTreeJson;
using Platform::DataTreeSerializer;

namespace {

// Shared objects in every place a writer can put them.
struct Holder {
    std::variant<std::monostate, int32_t, std::shared_ptr<Person>> General;
    std::variant<std::monostate, std::shared_ptr<LetterInformationBase>> GeneralLetter;
    std::vector<std::shared_ptr<Person>> People;
    std::vector<std::shared_ptr<std::vector<int>>> Lists;
    std::map<int, std::shared_ptr<Person>> ById;
    std::map<std::string, std::shared_ptr<Person>> ByName;
    std::map<std::shared_ptr<Person>, int> ByPerson;
    std::optional<std::shared_ptr<Person>> Maybe;
    std::shared_ptr<std::shared_ptr<Person>> Boxed;
    std::vector<std::shared_ptr<LetterInformationBase>> Letters;
    std::vector<std::vector<std::shared_ptr<std::vector<int>>>> Nested;

    static void Describe(Platform::DataTreeSchema<Holder>& s) {
        s.Member("General", &Holder::General)
            .Member("GeneralLetter", &Holder::GeneralLetter)
            .Member("People", &Holder::People)
            .Member("Lists", &Holder::Lists)
            .Member("ById", &Holder::ById)
            .Member("ByName", &Holder::ByName)
            .Member("ByPerson", &Holder::ByPerson)
            .Member("Maybe", &Holder::Maybe)
            .Member("Boxed", &Holder::Boxed)
            .Member("Letters", &Holder::Letters)
            .Member("Nested", &Holder::Nested);
    }
};

std::shared_ptr<Person> NewPerson(int id) {
    auto p = std::make_shared<Person>();
    p->Id = id;
    p->Name = "p" + std::to_string(id);
    p->DatingHistory = std::make_shared<History>();
    p->DatingHistory->NumDates = id;
    return p;
}

std::shared_ptr<LetterMatchedCouple> NewCouple(std::shared_ptr<Person> client) {
    auto letter = std::make_shared<LetterMatchedCouple>();
    letter->Client = std::move(client);
    return letter;
}

std::string Text(const DataTree& tree) { return DataTreeJson::ToText(tree); }

struct Case {
    const char* name;
    std::function<void(Holder&)> fill;
    // A derived record in a general-object member, or a shared box around an object reached elsewhere,
    // does not read back as it was; such trees are only compared.
    bool readsBack = true;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"nothing reached twice",
         [](Holder& h) {
             h.General = NewPerson(1);
             h.GeneralLetter = std::shared_ptr<LetterInformationBase>(NewCouple(NewPerson(2)));
             h.People = {NewPerson(3), NewPerson(4)};
             h.Lists = {std::make_shared<std::vector<int>>(std::vector<int>{1})};
             h.ById = {{1, NewPerson(5)}};
             h.ByName = {{"x", NewPerson(6)}};
             h.ByPerson = {{NewPerson(7), 1}};
             h.Maybe = NewPerson(8);
             h.Boxed = std::make_shared<std::shared_ptr<Person>>(NewPerson(9));
             h.Letters = {NewCouple(NewPerson(10)), std::make_shared<LetterInformationBase>()};
             h.Nested = {{std::make_shared<std::vector<int>>(std::vector<int>{2, 3})}};
         },
         false},
        {"one person everywhere",
         [](Holder& h) {
             auto p = NewPerson(1);
             h.General = p;
             h.GeneralLetter = std::shared_ptr<LetterInformationBase>(NewCouple(p));
             h.People = {p, NewPerson(2), p};
             h.ById = {{1, p}, {2, NewPerson(3)}};
             h.ByName = {{"a", NewPerson(4)}, {"b", p}};
             h.ByPerson = {{p, 1}};
             h.Maybe = p;
             h.Boxed = std::make_shared<std::shared_ptr<Person>>(p);
             h.Letters = {NewCouple(p)};
         },
         false},
        {"first seen deep, referenced later",
         [](Holder& h) {
             auto inLetter = NewPerson(1);
             auto inMap = NewPerson(2);
             auto inKey = NewPerson(3);
             auto boxed = NewPerson(4);
             auto history = std::make_shared<History>();
             inLetter->DatingHistory = history;
             inMap->DatingHistory = history;
             h.GeneralLetter = std::shared_ptr<LetterInformationBase>(NewCouple(inLetter));
             h.ById = {{7, inMap}};
             h.ByPerson = {{inKey, 2}};
             h.Boxed = std::make_shared<std::shared_ptr<Person>>(boxed);
             h.Letters = {NewCouple(inKey), NewCouple(inMap), NewCouple(boxed), NewCouple(inLetter)};
         },
         false},
        {"shared boxes and lists",
         [](Holder& h) {
             auto list = std::make_shared<std::vector<int>>(std::vector<int>{4, 5});
             auto other = std::make_shared<std::vector<int>>(std::vector<int>{6});
             auto p = NewPerson(1);
             h.Lists = {list, other, list};
             h.Nested = {{other}, {list, std::make_shared<std::vector<int>>()}};
             h.People = {p};
         }},
        {"cycles",
         [](Holder& h) {
             auto a = NewPerson(1);
             auto b = NewPerson(2);
             a->Partner = b;
             b->Partner = a;
             h.General = a;
             h.People = {b};
         }},
    };
    return cases;
}

// Breaks the partner cycles so the test does not leak.
void Untie(Holder& h) {
    if (auto* p = std::get_if<std::shared_ptr<Person>>(&h.General); p && *p && (*p)->Partner) {
        (*p)->Partner->Partner.reset();
        (*p)->Partner.reset();
    }
}

} // namespace

TEST(DataTreeIds, IdsPutInAtTheEndMatchIdsTakenOffByTheWalk) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Holder h;
        c.fill(h);
        // Ids put in at the end, found by the positions the writers recorded...
        Platform::DataTreeWriteContext ctx;
        DataTree lazy;
        ASSERT_TRUE(Platform::DataTreeValue<Holder>::Write(h, lazy, ctx));
        EXPECT_TRUE(ctx.FinishIds(lazy));
        EXPECT_FALSE(ctx.NeedsEagerIds());
        // ...are those given while writing, less the unused ones taken off by a walk of the tree.
        Platform::DataTreeWriteContext eagerCtx(true);
        DataTree eager;
        ASSERT_TRUE(Platform::DataTreeValue<Holder>::Write(h, eager, eagerCtx) && eagerCtx.FinishIds(eager));
        EXPECT_EQ(Text(lazy), Text(eager));
        EXPECT_EQ(Text(DataTreeSerializer::ToTree(h)), Text(lazy));

        if (!c.readsBack) {
            Untie(h);
            continue;
        }
        // And it reads back with the same objects shared.
        Holder back;
        auto read = DataTreeSerializer::DeserializeFresh(lazy, back);
        ASSERT_TRUE(read) << read.FormattedMessages();
        DataTree again;
        ASSERT_TRUE(DataTreeSerializer::Serialize(back, again));
        EXPECT_EQ(Text(again), Text(lazy));
        Untie(h);
        Untie(back);
    }
}

TEST(DataTreeIds, OnlyObjectsReachedTwiceCarryAnId) {
    Holder h;
    Cases()[1].fill(h); // one person everywhere
    std::string text = Text(DataTreeSerializer::ToTree(h));
    // Its first occurrence is in the general-object member, so its id stands behind that "$type".
    EXPECT_EQ(text.rfind(R"({"General":{"$type":"QOVA.Model.Person","$id":"1","Id":1,)", 0), 0u) << text;
    // Its history is reached once only, inside it: no id.
    EXPECT_EQ(text.find(R"("DatingHistory":{"$id")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Maybe":{"$ref":"1"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Boxed":{"$ref":"1"})"), std::string::npos) << text;

    // A shared value that is no record is wrapped; ids count first occurrences, used or not (the person
    // and its history come first).
    Holder lists;
    Cases()[3].fill(lists);
    text = Text(DataTreeSerializer::ToTree(lists));
    EXPECT_NE(text.find(R"("Lists":[{"$id":"3","$content":[4,5]},{"$id":"4","$content":[6]},{"$ref":"3"}])"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("Nested":[[{"$ref":"4"}],[{"$ref":"3"},[]]])"), std::string::npos) << text;
}

namespace {

struct Stamped {
    std::shared_ptr<Person> First;
    std::shared_ptr<Person> Second;
    static void Describe(Platform::DataTreeSchema<Stamped>& s);
};

// Adds an entry of its own, as a processor that promises so may.
struct StampProcessor : Platform::DataTreeProcessor<Stamped> {
    void OnAfterSerialize(const Stamped&, DataTree& tree) override { tree["Stamp"] = 7; }
    bool AfterSerializeSetsOwnEntriesOnly() const override { return true; }
};

struct Dropped {
    std::shared_ptr<Person> First;
    std::shared_ptr<Person> Second;
    static void Describe(Platform::DataTreeSchema<Dropped>& s);
};

// Breaks that promise by taking an entry away: the writer notices and starts again with eager ids.
struct DroppingProcessor : Platform::DataTreeProcessor<Dropped> {
    void OnAfterSerialize(const Dropped&, DataTree& tree) override {
        auto& entries = tree.get_ref<DataTree::object_t&>();
        entries.erase(entries.begin());
    }
    bool AfterSerializeSetsOwnEntriesOnly() const override { return true; }
};

void Dropped::Describe(Platform::DataTreeSchema<Dropped>& s) {
    s.Member("First", &Dropped::First).Member("Second", &Dropped::Second).Processor<DroppingProcessor>();
}

void Stamped::Describe(Platform::DataTreeSchema<Stamped>& s) {
    s.Member("First", &Stamped::First).Member("Second", &Stamped::Second).Processor<StampProcessor>();
}

} // namespace

TEST(DataTreeIds, StepsAfterWritingSeeTheTreeTheyAreAllowedTo) {
    auto p = NewPerson(1);
    Stamped stamped;
    stamped.First = p;
    stamped.Second = p;
    EXPECT_EQ(Text(DataTreeSerializer::ToTree(stamped)),
              R"({"First":{"$id":"1","Id":1,"Name":"p1","Mood":"Calm","DatingHistory":{"NumDates":1,"Strikes":[]},)"
              R"("Partner":null},"Second":{"$ref":"1"},"Stamp":7})");

    // The ids are given while writing, and the first member, taken away with the only "$id", leaves a
    // "$ref" the tree cannot resolve: exactly what that step asked for.
    Dropped dropped;
    dropped.First = p;
    dropped.Second = p;
    EXPECT_EQ(Text(DataTreeSerializer::ToTree(dropped)), R"({"Second":{"$ref":"1"}})");
}
