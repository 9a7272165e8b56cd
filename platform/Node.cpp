/*
 * Keeps a tree of reference-counted nodes and draws it in z order. A parent holds one reference to
 * each child, while the child's pointer back is plain and is cleared before that reference goes.
 * Nodes given to Autorelease wait in one process-wide list until DrainAutoreleasePool drops them.
 */
#include "platform/Node.h"

#include "platform/Director.h"

#include <algorithm>

namespace plat {

namespace {
std::vector<Node*>& Pool() {
    static std::vector<Node*> pool;
    return pool;
}
} // namespace

Node::Node() = default;

Node::~Node() {
    Director::Get().GetEventDispatcher().RemoveListenersFor(this);
    RemoveAllChildren();
}

void Node::Retain() {
    ++m_refCount;
}

void Node::Release() {
    if (--m_refCount == 0) delete this;
}

Node* Node::Autorelease() {
    Pool().push_back(this);
    return this;
}

void Node::AddChild(Node* child, int zOrder, int tag) {
    if (!child || child->m_parent) return;
    child->Retain();
    child->m_parent = this;
    child->m_zOrder = zOrder;
    if (tag != kNoTag) child->m_tag = tag;
    // Finds the first child with a larger z, so adding z 0 to children at 0, 0, 5 inserts at index
    // 2, behind its equals. Visit relies on this order.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
                                [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(pos, child);
}

Node* Node::GetChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

void Node::RemoveChild(Node* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    child->Release();
}

void Node::RemoveFromParent() {
    // RemoveChild may drop the last reference, so this node can be gone on return.
    if (m_parent) m_parent->RemoveChild(this);
}

void Node::RemoveAllChildren() {
    // The list is emptied first, so code run by a child's destructor finds no half-released
    // children here.
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* c : children) {
        c->m_parent = nullptr;
        c->Release();
    }
}

void Node::Visit() {
    if (!m_visible) return;
    // Hold this node and a snapshot of its children: a draw may remove nodes.
    Retain();
    std::vector<Node*> children = m_children;
    for (Node* c : children)
        c->Retain();
    size_t i = 0;
    for (; i < children.size() && children[i]->m_zOrder < 0; ++i)
        children[i]->Visit();
    Draw();
    for (; i < children.size(); ++i)
        children[i]->Visit();
    for (Node* c : children)
        c->Release();
    Release();
}

void DrainAutoreleasePool() {
    std::vector<Node*> pool;
    // Nodes autoreleased while these are being released go into the fresh list and wait for the
    // next drain.
    pool.swap(Pool());
    for (Node* n : pool)
        n->Release();
}

} // namespace plat
