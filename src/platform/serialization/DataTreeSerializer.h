#pragma once
#include <exception>

#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeReadContext.h"
#include "platform/serialization/DataTreeResult.h"
#include "platform/serialization/DataTreeSchema.h"
#include "platform/serialization/DataTreeValue.h"
#include "platform/serialization/DataTreeWriteContext.h"

// A record lists its saved members once, beside its fields (header: DataTreeSchema.h; the .cpp that
// defines Describe includes this file):
//
//     class Letter {
//     public:
//         virtual ~Letter() = default;
//         DateTime LetterSendDateTime;
//         int GiftID = -1;
//         std::string Text;                                   // not listed: not saved
//         int Seed() const;  void SetSeed(int seed);
//         static void Describe(Platform::DataTreeSchema<Letter>& s);
//     private:
//         bool _read = false;
//     };
//     void Letter::Describe(Platform::DataTreeSchema<Letter>& s) {
//         s.Member("LetterSendDateTime", &Letter::LetterSendDateTime)
//          .Member("GiftID", &Letter::GiftID)
//          .Member("Read", &Letter::_read)                    // private fields too
//          .Property("Seed", &Letter::Seed, &Letter::SetSeed)  // through a getter and a setter
//          .Derived<LetterMatchedCouple>();                   // so "$type" finds it on load
//     }
//     void LetterMatchedCouple::Describe(Platform::DataTreeSchema<LetterMatchedCouple>& s) {
//         s.Base<Letter>().Member("MatchedCouple", &LetterMatchedCouple::MatchedCouple);
//     }
//
// Members may be: bool, integers, float, double, std::string, enumerations (QOVA_ENUM: saved by member
// name), DateTime, TimeSpan, clock time points, std::optional, std::shared_ptr (null, derived types
// with "$type", shared objects with "$id"/"$ref"), std::vector, std::array, sets, maps (std::map,
// unordered_map, tsl::ordered_map: text or enumeration keys as an object, others as "Key"/"Value"
// pairs), std::variant (the general object type: {"$type": "System.Int32", "$content": 5}) and other
// records by value. Steps around saving and loading: Processor<P>(), AfterSerialize, BeforeDeserialize,
// AfterDeserialize. Factory() replaces the parameterless constructor for new objects; a record that has
// neither is only filled in place.
//
// The full name written in "$type" is the C++ name with dots ("QOVA.Model.LetterMatchedCouple");
// Name() sets another.
namespace Platform {

// Turns values (records, containers, plain values) into the data tree and fills them back from it.
// Nothing is thrown out of these calls: every failure comes back in the result.
class DataTreeSerializer {
public:
    // On failure `tree` is left null.
    template <typename V>
    static DataTreeResult Serialize(const V& value, DataTree& tree) {
        // Ids go in at the end unless a step needs them in place while writing (see DataTreeWriteContext).
        for (bool eagerIds : {false, true}) {
            DataTreeWriteContext ctx(eagerIds);
            DataTree result;
            bool ok = false;
            std::string error;
            try {
                ok = DataTreeValue<V>::Write(value, result, ctx) && ctx.FinishIds(result);
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown failure";
            }
            if (!ok && ctx.NeedsEagerIds() && !eagerIds) continue;
            tree = ok ? std::move(result) : DataTree();
            return Finish(ok, ctx.Failed() ? ctx.Error() : error, ctx.Warnings(), "serialize");
        }
        tree = DataTree();
        return Finish(false, std::string(), {}, "serialize");
    }

    // The tree, or a null tree when serialization failed.
    template <typename V>
    static DataTree ToTree(const V& value) {
        DataTree tree;
        Serialize(value, tree);
        return tree;
    }

    // Fills `target` in place from `tree`: members found in the tree are read into the present values,
    // absent ones keep theirs. The whole tree is checked before anything is changed, so a tree that does
    // not fit leaves `target` exactly as it was. (A setter or step that throws while filling fails the read
    // too, but after the members before it were filled.) The caller's tree is never changed
    // (before-deserialize steps work on a copy).
    template <typename V>
    static DataTreeResult Deserialize(const DataTree& tree, V& target) {
        return Read(tree, target, true);
    }

    // Fills a newly made `fresh` from `tree` in one pass, without the checking pass: for a caller that
    // drops the object when the read fails (it may be part-filled then), so it only takes a whole read.
    template <typename V>
    static DataTreeResult DeserializeFresh(const DataTree& tree, V& fresh) {
        return Read(tree, fresh, false);
    }

private:
    template <typename V>
    static DataTreeResult Read(const DataTree& tree, V& target, bool checkFirst) {
        DataTreeReadContext ctx;
        bool ok = false;
        std::string error;
        try {
            ok = !checkFirst || DataTreeValue<V>::Read(nullptr, tree, ctx);
            if (ok) {
                ctx.StartFilling();
                ok = DataTreeValue<V>::Read(&target, tree, ctx);
            }
        } catch (const std::exception& e) {
            ok = false;
            error = e.what();
        } catch (...) {
            ok = false;
            error = "unknown failure";
        }
        return Finish(ok, ctx.Failed() ? ctx.Error() : error, ctx.Warnings(), "deserialize");
    }

    static DataTreeResult Finish(bool ok, const std::string& error, const std::vector<std::string>& warnings,
                                 const char* operation);
};

} // namespace Platform
