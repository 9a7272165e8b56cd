// Scene-graph nodes: reference counted, with tagged and z-ordered children.
#pragma once

#include <vector>

namespace plat {

class Node {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Set-up after construction; false means the node is unusable and should be deleted.
    virtual bool Init() { return true; }

    // A new node holds one reference. Release deletes at zero. Autorelease hands that
    // reference to the pool, which drops it after the current frame.
    void Retain();
    void Release();
    Node* Autorelease();
    int GetReferenceCount() const { return m_refCount; }

    // The parent retains its children; equal z orders keep insertion order.
    void AddChild(Node* child, int zOrder = 0, int tag = kNoTag);
    Node* GetChildByTag(int tag) const;
    void RemoveChild(Node* child);
    void RemoveFromParent();
    void RemoveAllChildren();
    const std::vector<Node*>& GetChildren() const { return m_children; }
    Node* GetParent() const { return m_parent; }

    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    int GetZOrder() const { return m_zOrder; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Own drawing; the default draws nothing.
    virtual void Draw() {}
    // Children below z 0, then Draw, then the rest; nothing when invisible.
    void Visit();

private:
    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    int m_refCount = 1;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    bool m_visible = true;
};

class Scene : public Node {};
class Layer : public Node {};

// Drops the references handed to the pool; the director calls it after every frame.
void DrainAutoreleasePool();

} // namespace plat
