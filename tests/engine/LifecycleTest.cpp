/*
 * Checks when the engine calls component hooks and when objects really disappear. Recorders write
 * their hooks to the fixture's journal, and a test compares that journal with the exact order it
 * expects, often after clearing the notes of a first frame. Small local components count calls or
 * change the world from inside a hook. ObjectRef tells whether a destroyed object is gone, which a
 * raw pointer cannot. The last test covers casts from a component to an interface it implements.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/SingleInstance.h"
#include "support/LogCapture.h"

using namespace Engine;
using EngineTest::EngineFixture;
using EngineTest::Recorder;
using Journal = std::vector<std::string>;

namespace {
// Counts per phase, so a test can tell halted fixed steps from halted frame updates.
struct Counter : Component {
    int updates = 0, fixed = 0, late = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
    void LateUpdate() override { ++late; }
};
} // namespace

TEST_F(EngineFixture, ObjectsCreatedTogetherWakeOnceTheWholeHierarchyExists) {
    GameObject* seenChild = nullptr;
    // Looks for child B from inside its own Awake, which succeeds just when the hierarchy was
    // complete before the hooks ran.
    struct Looker : Component {
        GameObject** out;
        explicit Looker(GameObject** o) : out(o) {}
        void Awake() override {
            auto* t = GetTransform().Find("B");
            *out = t ? t->GetGameObject() : nullptr;
        }
    };
    ObjectTemplate tmpl{"A", [&](GameObject& root) {
                            root.AddComponent<Recorder>(&journal);
                            root.AddComponent<Looker>(&seenChild);
                            GameObject* b = GameObject::Create("B", &root.GetTransform());
                            b->AddComponent<Recorder>(&journal);
                            EXPECT_TRUE(journal.empty()); // nothing wakes while building
                        }};
    GameObject* a = GameObject::Instantiate(tmpl);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(seenChild, nullptr);
    // An object gets Awake and OnEnable as a pair before the next one wakes, parent before child.
    // Start is absent because it waits for a frame.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    journal.clear();
    app.RunFrame();
    // A phase finishes for both objects before the next begins, so B.Start comes ahead of
    // A.Update.
    EXPECT_EQ(journal, (Journal{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(EngineFixture, AdditiveSceneLoadRunsHooksThenCompletes) {
    SceneRegistry::Register("HookScene", [&](Scene&) {
        // Late is created first but has the higher order, so the journal shows that execution
        // order, not creation order, decides who wakes first.
        GameObject::Create("Late", nullptr)->AddComponent<Recorder>(&journal, 10);
        GameObject::Create("Early", nullptr)->AddComponent<Recorder>(&journal, -10);
    });
    SceneManager::CreateScene("Main");
    // Old keeps its update notes off and uses up its Start in the frame below, so what the journal
    // holds later belongs to the loaded scene.
    GameObject::Create("Old")->AddComponent<Recorder>(&journal)->logUpdates = false;
    app.RunFrame();
    journal.clear();

    auto op = SceneManager::LoadSceneAsync("HookScene");
    op.OnCompleted([&](const AsyncOperation& o) { journal.push_back(o.Succeeded() ? "loaded" : "failed"); });
    EXPECT_FALSE(op.IsDone());
    EXPECT_TRUE(journal.empty());
    app.RunFrame();
    ASSERT_TRUE(op.IsDone());
    // Completion is reported once the new objects have woken but before their Start, and the same
    // frame then runs their first updates.
    EXPECT_EQ(journal, (Journal{"Early.Awake", "Early.OnEnable", "Late.Awake", "Late.OnEnable", "loaded", "Early.Start",
                                "Late.Start", "Early.Update", "Late.Update", "Early.LateUpdate", "Late.LateUpdate"}));
    Scene* scene = SceneManager::GetSceneByName("HookScene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(GameObject::Find("Late")->GetScene(), scene);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Main"); // additive: the active scene stays
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

TEST_F(EngineFixture, ActivationAndEnablingRunTheirHooksOnce) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->GetTransform());
    child->SetActive(false);
    auto* rec = child->AddComponent<Recorder>(&journal);
    rec->logUpdates = false;
    EXPECT_TRUE(journal.empty()); // inactive: no Awake yet
    child->SetActive(true);
    child->SetActive(true); // same value: nothing
    EXPECT_EQ(journal, (Journal{"C.Awake", "C.OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    // Neither this call nor the parent's return may add a note: the component is off first through
    // its parent, then through its own flag. The single OnEnable comes when both are on again.
    rec->SetEnabled(false); // already off through the parent
    parent->SetActive(true);
    rec->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(EngineFixture, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("D");
    auto* rec = go->AddComponent<Recorder>(&journal);
    rec->logUpdates = false;
    GameObject* child = GameObject::Create("Kid", &go->GetTransform());
    // The raw pointers dangle once the objects are destroyed; a ref tests false instead.
    ObjectRef<GameObject> ref(go);
    ObjectRef<Recorder> recRef(rec);
    ObjectRef<GameObject> childRef(child);
    struct Killer : Component {
        GameObject* target = nullptr;
        bool stillThere = false;
        void Update() override {
            // Idle until the test sets a target, which is cleared after use so that Destroy is
            // called once.
            if (!target) return;
            Destroy(target);
            stillThere = GameObject::Find("D") != nullptr;
            target = nullptr;
        }
    };
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    app.RunFrame();
    journal.clear();
    killer->target = go;
    app.RunFrame();
    EXPECT_TRUE(killer->stillThere);
    // Kid goes with its parent but carries no Recorder, so the journal holds D's two hooks alone.
    EXPECT_EQ(journal, (Journal{"D.OnDisable", "D.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("D"), nullptr);

    GameObject* now = GameObject::Create("Now");
    ObjectRef<GameObject> nowRef(now);
    // Takes effect at once: the ref is empty with no frame run in between.
    DestroyImmediate(now);
    EXPECT_TRUE(nowRef.IsEmpty());
}

TEST_F(EngineFixture, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("X");
    auto* counter = go->AddComponent<Counter>();
    ObjectRef<Counter> ref(counter);
    app.RunFrame();
    // Called between frames, so the removal falls at the end of the next one.
    Destroy(counter);
    EXPECT_EQ(go->GetComponent<Counter>(), counter); // still there until the end of the frame
    app.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    EXPECT_NE(GameObject::Find("X"), nullptr);
}

TEST_F(EngineFixture, ExecutionOrderDecidesUpdateOrder) {
    GameObject::Create("Second")->AddComponent<Recorder>(&journal, 5);
    GameObject::Create("First")->AddComponent<Recorder>(&journal, -5);
    GameObject::Create("Middle")->AddComponent<Recorder>(&journal, 0);
    // This frame also writes the Start notes, which would get in the way of comparing plain update
    // order.
    app.RunFrame();
    journal.clear();
    app.RunFrame();
    EXPECT_EQ(journal, (Journal{"First.Update", "Middle.Update", "Second.Update", "First.LateUpdate",
                                "Middle.LateUpdate", "Second.LateUpdate"}));
}

TEST_F(EngineFixture, FixedStepsFollowScaledTime) {
    auto* counter = GameObject::Create("F")->AddComponent<Counter>();
    app.RunFrames(60); // one second at 1/60 s: fifty steps of 1/50 s
    EXPECT_EQ(counter->updates, 60);
    // One step of slack allows for the last step boundary falling just inside or just outside the
    // sixty frames.
    EXPECT_NEAR(counter->fixed, 50, 1);
    int before = counter->fixed;
    // At scale 0 frames go on, so updates rise from 60 to 90 and 30 / 60 = 0.5 s of unscaled time
    // passes, while fixed steps and scaled time stand still.
    Time::SetTimeScale(0);
    double scaled = Time::ScaledTime(), real = Time::UnscaledTime();
    long long frames = Time::FrameCount();
    app.RunFrames(30);
    EXPECT_EQ(counter->fixed, before);
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), scaled);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledTime() - real, 0.5, 1e-6);
    EXPECT_EQ(Time::FrameCount() - frames, 30);
    EXPECT_EQ(counter->updates, 90);
    Time::SetTimeScale(2);
    app.RunFrames(30); // half a real second at double speed: one scaled second
    // Still measured from the count before the pause, because the paused frames added no steps.
    EXPECT_NEAR(counter->fixed - before, 50, 1);
    EXPECT_NEAR(Time::ScaledTime() - scaled, 1.0, 1e-6);
}

namespace {
// Counts its set-up calls, so the test can see that the surviving instance was set up exactly
// once.
struct Solo : SingleInstance<Solo> {
    int awoken = 0;
    void AwakeInstance() override { ++awoken; }
};
} // namespace

TEST_F(EngineFixture, SecondSingleInstanceDestroysItself) {
    Solo* first = GameObject::Create("One")->AddComponent<Solo>();
    GameObject* second = GameObject::Create("Two");
    // The first object already holds the instance, so the newcomer's whole object goes by the end
    // of the frame, not just its component.
    second->AddComponent<Solo>();
    ObjectRef<GameObject> secondRef(second);
    app.RunFrame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_EQ(first->awoken, 1);
    // Destroying the holder has to give up the instance, otherwise Instance would go on pointing
    // at a destroyed object.
    DestroyImmediate(first->GetGameObject());
    EXPECT_FALSE(Solo::HasInstance());
}

TEST_F(EngineFixture, ComponentLookupsWalkTheHierarchyInOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->GetTransform());
    GameObject* a1 = GameObject::Create("A1", &a->GetTransform());
    GameObject* b = GameObject::Create("B", &root->GetTransform());
    auto* ca = a->AddComponent<Counter>();
    auto* ca1 = a1->AddComponent<Counter>();
    auto* cb = b->AddComponent<Counter>();
    // A1 is off while A and B are on, which separates lookups that leave out inactive objects from
    // those passed true.
    a1->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(), (std::vector<Counter*>{ca, cb}));
    // The walk is depth first: A, then its child A1, then A's sibling B.
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true), (std::vector<Counter*>{ca, ca1, cb}));
    // The upward search begins at the object itself and finds its component even though A1 is
    // inactive.
    EXPECT_EQ(a1->GetComponentInParent<Counter>(), ca1);
    EXPECT_EQ(b->GetComponentInParent<Component>(), cb);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), ca);
    EXPECT_EQ(a1->GetComponentsInParent<Counter>(), (std::vector<Counter*>{ca1, ca}));
    EXPECT_EQ(SceneManager::FindObjectsOfType<Counter>().size(), 2u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Counter>(true).size(), 3u);
    EXPECT_EQ(root->GetTransform().Find("A/A1"), &a1->GetTransform());
    // A path has to match down to its last name; finding A on the way does not count.
    EXPECT_EQ(root->GetTransform().Find("A/Nope"), nullptr);
}

TEST_F(EngineFixture, EveryObjectsLayerSetsRecursively) {
    GameObject* root = GameObject::Create("Root");
    GameObject* kid = GameObject::Create("Kid", &root->GetTransform());
    GameObject* grandKid = GameObject::Create("GrandKid", &kid->GetTransform());
    root->SetLayerRecursively(5);
    EXPECT_EQ(kid->Layer(), 5);
    EXPECT_EQ(grandKid->Layer(), 5);
}

namespace {
// Does one thing to the world from its Update.
struct Meddler : Component {
    // May be empty, in which case the component just counts its updates, as the spawned one does.
    std::function<void(Meddler&)> act;
    int updates = 0;
    void Update() override {
        ++updates;
        if (act) act(*this);
    }
};
} // namespace

TEST_F(EngineFixture, HooksMayChangeTheWorldWhileAPhaseRuns) {
    auto* victim = GameObject::Create("Victim")->AddComponent<Counter>();
    ObjectRef<Counter> victimRef(victim);
    auto* late = GameObject::Create("Late")->AddComponent<Counter>();
    Meddler* spawned = nullptr;

    auto* killer = GameObject::Create("Killer")->AddComponent<Meddler>();
    killer->act = [&](Meddler& self) {
        if (victimRef) DestroyImmediate(victimRef->GetGameObject()); // an earlier entry of this pass
        if (!spawned) spawned = GameObject::Create("Spawned")->AddComponent<Meddler>();
        self.act = nullptr;
    };
    auto* suicidal = GameObject::Create("Suicidal")->AddComponent<Meddler>();
    suicidal->act = [](Meddler& self) { DestroyImmediate(self.GetGameObject()); };
    ObjectRef<Meddler> suicidalRef(suicidal);
    // The pass meets Victim, Late, Killer and Suicidal in that order. Killer removes the first
    // entry; if the others moved down at once, Suicidal would slip into Killer's place and be
    // skipped, leaving its ref set.
    app.RunFrame();
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(suicidalRef);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0); // made during the pass: its first update is next frame
    // Late stands between the destroyed entry and the one that destroys it, and must be neither
    // skipped nor updated twice.
    EXPECT_EQ(late->updates, 1);
    app.RunFrame();
    EXPECT_EQ(spawned->updates, 1);
    EXPECT_EQ(late->updates, 2);
}

TEST_F(EngineFixture, OnDestroyMayDestroyOthers) {
    struct Chain : Component {
        // A ref rather than a pointer, since the next object may be gone by the time the hook
        // runs.
        ObjectRef<GameObject> next;
        void OnDestroy() override {
            if (next) DestroyImmediate(next.Get());
        }
    };
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C", &a->GetTransform());
    a->AddComponent<Chain>()->next = b;
    b->AddComponent<Chain>()->next = a; // back to one already going
    c->AddComponent<Chain>()->next = b;
    ObjectRef<GameObject> ra(a), rb(b), rc(c);
    // A's hook destroys B, and B's hook points back to A while A is on its way out, so the cycle
    // has to end by itself. C goes as A's child and names B once more.
    Destroy(a);
    app.RunFrame();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    EXPECT_EQ(SceneManager::ActiveScene()->RootCount(), 0u);
}

namespace {
// Takes up room ahead of the Component base in LateHandler, so going from one base to another
// needs a real pointer adjustment.
struct Padding {
    virtual ~Padding() = default;
    double bytes[3] = {};
};
struct IHandler {
    virtual ~IHandler() = default;
    virtual int Id() const = 0;
};
// The interface sits after other bases, so its part is not at the component's address.
struct LateHandler : Padding, Component, IHandler {
    int id = 7;
    int Id() const override { return id; }
};
struct Plain : Component {};
struct DerivedHandler : LateHandler {
    // Runs after the base's initialiser has set 7, so the value 9 identifies the derived object.
    DerivedHandler() { id = 9; }
};
} // namespace

TEST_F(EngineFixture, InterfaceLookupsFindTheRightPartOfEveryType) {
    GameObject* go = GameObject::Create("Go");
    auto* plain = go->AddComponent<Plain>();
    auto* late = go->AddComponent<LateHandler>();
    auto* derived = go->AddComponent<DerivedHandler>();
    // Asked twice, so the second answer comes from what the first one kept.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(ComponentCast<IHandler>(plain), nullptr);
        // static_cast makes the right adjustment from the known type; a lookup that handed back
        // the component's own address would give a different pointer.
        EXPECT_EQ(ComponentCast<IHandler>(late), static_cast<IHandler*>(late));
        EXPECT_EQ(ComponentCast<IHandler>(derived), static_cast<IHandler*>(derived));
        EXPECT_EQ(ComponentCast<const IHandler>(derived)->Id(), 9);
        EXPECT_EQ(ComponentCast<LateHandler>(derived), derived);
        // A LateHandler is not a DerivedHandler, so casting down to the more derived type gives
        // null.
        EXPECT_EQ(ComponentCast<DerivedHandler>(late), nullptr);
        EXPECT_EQ(ComponentCast<Component>(late), late);
        EXPECT_EQ(ComponentCast<IHandler>(nullptr), nullptr);
        // Plain has no IHandler part and is left out; the other two come in the order they were
        // added.
        EXPECT_EQ(go->GetComponents<IHandler>(), (std::vector<IHandler*>{late, derived}));
        EXPECT_EQ(go->GetComponent<IHandler>()->Id(), 7);
    }
}
