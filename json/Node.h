// One node of an in-memory JSON document: a reference-counted tree in which every node
// has a kind, a name, the value of its kind and a non-owning link to the container that
// holds it. Objects keep their members ordered by name (byte-wise), so a document always
// comes out in the same order whatever order its members were added in.
//
// Ownership:
// - The create functions (and the reader) return a node with one reference that belongs
//   to the caller.
// - parent, element, member and find return a new reference; the caller releases it.
// - A container holds one reference per child: addElement and addMember take their own,
//   the caller keeps the one it had; removeElement and removeMember give theirs back.
// - Releasing the last reference destroys the node and gives back its references on its
//   children, so releasing a root frees every node of the tree nobody else holds.
#pragma once

#include "utils/BlockPool.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orv
{
namespace json
{

class Node
{
public:
    // The members of an object, ordered by name; the table's entries come from a pool.
    using Members = std::map<std::string, Node*, std::less<std::string>,
                             utils::PoolAllocator<std::pair<const std::string, Node*>>>;

    // Each kind is a single bit, but a node has exactly one kind.
    enum Type
    {
        NullType = 1,
        BoolType = 2,
        NumberType = 4,
        StringType = 8,
        ArrayType = 16,
        ObjectType = 32
    };

    static Node* create(Type type, const std::string& name);
    static Node* createBool(const std::string& name, bool value);
    static Node* createInt(const std::string& name, long long value);
    // The double is kept as given: not-a-number and infinities are not cleaned here.
    static Node* createFloat(const std::string& name, double value);
    static Node* createStr(const std::string& name, const std::string& value);

    void acquire();
    // Takes a reference on a node that may be null; returns the node.
    static Node* acquire(Node* node);
    void release();

    std::string name() const;
    // Renaming a node that sits in an object does not refile it under the new name.
    void setName(const std::string& name);
    Type nodeType() const;
    Node* parent() const;

    bool boolValue() const;
    bool setBoolValue(bool value);
    long long intValue() const;
    bool setIntValue(long long value);
    double doubleValue() const;
    // Stores the value cleaned: not-a-number becomes 0 and infinities the largest finite
    // double of their sign.
    bool setDoubleValue(double value);
    std::string stringValue() const;
    bool setStringValue(const std::string& value);

    Node* element(unsigned int index) const;
    const std::vector<Node*>* elements() const;
    std::size_t elementsCount() const;
    bool addElement(Node* child);
    bool removeElement(unsigned int index);

    Node* member(const std::string& name) const;
    const Members* members() const;
    std::size_t membersCount() const;
    bool addMember(Node* child);
    bool removeMember(Node* child);

    // Depth-first, pre-order search by node name, starting with this node itself.
    Node* find(const std::string& name);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

protected:
    Node(Type type, const std::string& name);
    // Only release destroys a node.
    virtual ~Node();

    // Nodes come from a pool: a document is thousands of them.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;

private:
    // The reader and writer of the text form work on the fields directly, so that a
    // document's strings are not copied once more for every node.
    friend struct __JsonText;

    // A node's own text: a std::string whose longer buffers come from block pools.
    using __Text = std::basic_string<char, std::char_traits<char>, utils::SizedPoolAllocator<char>>;
    static std::string __std(const __Text& text) { return std::string(text.data(), text.size()); }

    // A node named by the characters given: the reader names its nodes by slices of its
    // text, without a string in between.
    Node(Type type, const char* name, std::size_t nameSize);

    void __constructCommon(Type type);
    // Refuses what addElement and addMember both refuse: null, this node, an ancestor.
    bool __acceptsChild(const Node* child, Type containerType) const;
    static void __destroy(Node* node);

    // Laid out without padding holes: a document is read and written node by node, so the
    // fewer bytes a node spans, the fewer the reader and the writer have to bring in.
    int __refCount;
    Type __type;
    bool __boolValue;
    bool __isFloat;
    // A number is one or the other, as __isFloat says.
    union
    {
        long long __intValue;
        double __doubleValue;
    };
    __Text __name;
    // The value of a string, an array or an object, as __type says: a node never changes
    // its kind, so each holds only the one its kind needs.
    union
    {
        __Text __stringValue;
        std::vector<Node*> __elements;
        Members __members;
    };
    Node* __parent;
};

} // namespace json
} // namespace orv
