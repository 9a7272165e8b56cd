/*
 * Checks the node tree by what a traced child leaves behind: the characters its Draw appends and
 * the flag its destructor sets. A last test counts key events before and after a listener's node
 * is deleted.
 */
#include "platform/Director.h"
#include "platform/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TraceNode : public plat::Node {
public:
    TraceNode(std::string* trace, char id, bool* deleted = nullptr) : m_trace(trace), m_id(id), m_deleted(deleted) {}
    ~TraceNode() override {
        if (m_deleted) *m_deleted = true;
    }
    void Draw() override { m_trace->push_back(m_id); }

private:
    std::string* m_trace;
    char m_id;
    bool* m_deleted;
};

} // namespace

TEST(NodeTest, VisitDrawsByZOrderThenInsertionOrder) {
    std::string trace;
    plat::Scene scene;
    auto add = [&](char id, int z) {
        auto* n = new TraceNode(&trace, id);
        scene.AddChild(n, z);
        // Drops the creator's reference; the scene's own keeps the node alive, so the returned
        // pointer is borrowed from the scene.
        n->Release();
        return n;
    };
    add('a', 1);
    add('b', -1);
    add('c', 0);
    plat::Node* hidden = add('d', 0);
    add('e', 1);
    hidden->SetVisible(false);
    scene.Visit();
    // b has z -1, c 0, then a and e share 1 in the order added; d is hidden.
    EXPECT_EQ(trace, "bcae");
}

TEST(NodeTest, TagsFindChildrenAndRemovalReleases) {
    plat::Layer layer;
    bool deleted = false;
    std::string trace;
    auto* child = new TraceNode(&trace, 'x', &deleted);
    child->Autorelease();
    layer.AddChild(child, 0, 1);
    plat::DrainAutoreleasePool(); // the parent's reference keeps it alive
    EXPECT_FALSE(deleted);
    EXPECT_EQ(layer.GetChildByTag(1), child);
    EXPECT_EQ(layer.GetChildByTag(2), nullptr);
    // The pool's reference is already gone, so this drops the last one and the destructor runs at
    // once.
    child->RemoveFromParent();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(layer.GetChildByTag(1), nullptr);
}

TEST(NodeTest, DeletedNodeLosesItsListeners) {
    auto& dispatcher = plat::Director::Get().GetEventDispatcher();
    int calls = 0;
    auto* node = new plat::Layer;
    plat::KeyListener k;
    k.onReleased = [&](int code) { calls += code; };
    dispatcher.AddKeyListener(k, node);
    dispatcher.DispatchKey(false, plat::kKeyBack);
    EXPECT_EQ(calls, 6);
    node->Release();
    dispatcher.DispatchKey(false, plat::kKeyBack);
    // A listener still registered would have made this 12.
    EXPECT_EQ(calls, 6);
}
