/*
 * Checks the project's Map, Set, Vector and List containers. Spy subclasses override the virtual
 * primitives (value lookup, insert with an iterator, erase by key, end, empty, at, size, erase by
 * iterator) and count their calls. Each spy test can then tell whether the convenience operations,
 * such as contains, erase through an iterator, last and operator[], reach those overrides or
 * bypass them. The other tests fix the expected results on duplicates, absent keys, empty
 * containers and bad indexes, and the order in which keys iterate.
 */
#include "utils/List.h"
#include "utils/Map.h"
#include "utils/Set.h"
#include "utils/Vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using orv::utils::List;
using orv::utils::Map;
using orv::utils::Set;
using orv::utils::Vector;

// A registry that hides the key "hidden" from its value lookup and keeps a record of the
// forwarding calls it sees, so that the tests can tell whether the convenience operations
// go through the virtual table.
class SpyMap : public Map<std::string, int>
{
public:
    using Map::erase;
    using Map::find;
    using Map::insert;

    // The counters bumped from const overrides are mutable so those overrides can still count.
    mutable int valueFinds = 0;
    int iteratorInserts = 0;
    int keyErases = 0;
    mutable int endCalls = 0;
    mutable int emptyCalls = 0;

    // Hiding one key lets a test see the route a call takes: contains("hidden") can only come out
    // false if it goes through this override and not straight to the base lookup.
    bool find(const std::string& key, int& value) const override
    {
        ++valueFinds;
        if (key == "hidden")
            return false;
        return Map::find(key, value);
    }
    // Both iterator-taking inserts feed one counter, so the test can check that each plain insert
    // lands in one of them.
    bool insert(const value_type& entry, iterator& it) override
    {
        ++iteratorInserts;
        return Map::insert(entry, it);
    }
    bool insert(const std::string& key, const int& value, iterator& it) override
    {
        ++iteratorInserts;
        return Map::insert(key, value, it);
    }
    bool erase(const std::string& key) override
    {
        ++keyErases;
        return Map::erase(key);
    }
    // Counted so the test can check that last asks end exactly once.
    iterator end() override
    {
        ++endCalls;
        return Map::end();
    }
    bool empty() const override
    {
        ++emptyCalls;
        return Map::empty();
    }
};

// Each spy counter is read right after the call under test, so a count of 1 or 2 means that
// operation was routed through the override.
TEST(MapTest, ConvenienceOperationsGoThroughTheVirtualTable)
{
    SpyMap map;
    // Neither insert here takes an iterator, yet the expected count below is 2, so both must
    // forward to the iterator overloads.
    EXPECT_TRUE(map.insert(std::make_pair(std::string("a"), 1)));
    EXPECT_TRUE(map.insert("hidden", 2));
    EXPECT_EQ(map.iteratorInserts, 2);

    // contains asks the overridden value lookup, which hides one key.
    EXPECT_TRUE(map.contains("a"));
    EXPECT_FALSE(map.contains("hidden"));
    // Two contains calls and two value lookups: contains must use the value form of find,
    // whichever answer it gets.
    EXPECT_EQ(map.valueFinds, 2);

    // erase through an iterator erases through the key.
    SpyMap::iterator it;
    ASSERT_TRUE(map.find("a", it));
    // Erasing by iterator is expected to call the key erase once and shrink the map from 2 entries
    // to 1.
    EXPECT_TRUE(map.erase(it));
    EXPECT_EQ(map.keyErases, 1);
    EXPECT_EQ(map.size(), 1u);

    // last asks empty and end.
    map.endCalls = map.emptyCalls = 0;
    // The counters were reset just above, so only last's own calls are counted. The one entry left
    // is "hidden", which iteration still reaches although the value lookup hides it.
    EXPECT_EQ(map.last()->first, "hidden");
    EXPECT_EQ(map.emptyCalls, 1);
    EXPECT_EQ(map.endCalls, 1);
}

// A second insert of "k" must fail through all four overloads and keep the value 1. The iterator
// forms must also report where the existing entry is.
TEST(MapTest, InsertOfAPresentKeyKeepsTheStoredValue)
{
    typedef Map<std::string, int> StringMap;
    StringMap map;
    StringMap::iterator first;
    ASSERT_TRUE(map.insert("k", 1, first));

    // Presetting it to end means the comparison below can only pass if the failed insert wrote the
    // existing entry's position into it.
    StringMap::iterator it = map.end();
    EXPECT_FALSE(map.insert("k", 2, it));
    EXPECT_TRUE(it == first);
    it = map.end();
    EXPECT_FALSE(map.insert(std::make_pair(std::string("k"), 3), it));
    EXPECT_TRUE(it == first);
    EXPECT_FALSE(map.insert("k", 4));
    EXPECT_FALSE(map.insert(std::make_pair(std::string("k"), 5)));

    EXPECT_EQ(first->second, 1);
    EXPECT_EQ(map.size(), 1u);
}

// Keys added last are meant to sort last; one that does not still lands where it sorts, and a
// present key keeps its value.
TEST(MapTest, InsertLastPlacesEveryKeyWhereItSorts)
{
    Map<std::string, int> map;
    // The keys arrive out of order, yet each new one is accepted. Repeats of c and e are refused.
    for (const char* key : {"b", "d", "a", "c", "e"})
        EXPECT_TRUE(map.insertLast(key, key[0]));
    EXPECT_FALSE(map.insertLast("c", 0));
    EXPECT_FALSE(map.insertLast("e", 0));

    std::string order;
    for (const auto& entry : map)
    {
        order += entry.first;
        // Each value is the code of its key's first letter, so this ties every value to its own
        // key after sorting.
        EXPECT_EQ(entry.second, entry.first[0]);
    }
    EXPECT_EQ(order, "abcde");

    // An entry whose position was kept leaves by that position.
    Map<std::string, int>::iterator present;
    Map<std::string, int>::iterator added;
    // A refused insertLast still fills present with the existing entry. The next call fills added
    // with the new f entry.
    EXPECT_FALSE(map.insertLast("c", 0, present));
    EXPECT_EQ(present->first, "c");
    EXPECT_EQ(present->second, 'c') << "a present key keeps its value";
    EXPECT_TRUE(map.insertLast("f", 'f', added));
    // Removing c and f through their saved iterators leaves a, b, d, e.
    map.eraseAt(present);
    map.eraseAt(added);
    order.clear();
    for (const auto& entry : map)
        order += entry.first;
    EXPECT_EQ(order, "abde");
}

TEST(MapTest, LastAndLookupsOfAbsentKeys)
{
    Map<int, std::string> map;
    const Map<int, std::string>& constMap = map;
    // On an empty map, last must equal end, in both the const and the non-const form.
    EXPECT_TRUE(map.last() == map.end());
    EXPECT_TRUE(constMap.last() == constMap.end());

    map.insert(5, "five");
    EXPECT_TRUE(map.last() == map.first());
    map.insert(9, "nine");
    map.insert(1, "one");
    EXPECT_EQ(map.first()->first, 1);
    EXPECT_EQ(constMap.last()->first, 9);

    // The value is preset, so a miss is shown not to write into the output.
    std::string value = "untouched";
    EXPECT_FALSE(constMap.find(7, value));
    EXPECT_EQ(value, "untouched");
    EXPECT_TRUE(constMap.find(9, value));
    EXPECT_EQ(value, "nine");

    // The iterator form behaves differently: it starts at begin and a miss must set it to end.
    Map<int, std::string>::iterator it = map.begin();
    EXPECT_FALSE(map.find(7, it));
    EXPECT_TRUE(it == map.end());
    Map<int, std::string>::const_iterator cit = constMap.begin();
    EXPECT_FALSE(constMap.find(7, cit));
    EXPECT_TRUE(cit == constMap.end());

    // A lookup never inserts; erasing an absent key or end() changes nothing.
    EXPECT_FALSE(map.contains(7));
    EXPECT_FALSE(map.erase(7));
    EXPECT_FALSE(map.erase(map.end()));
    EXPECT_EQ(map.size(), 3u);
}

TEST(MapTest, PairKeysOrderByFirstThenSecond)
{
    // Keys (a,b) < (a,z) < (b,a), so the stored values iterate as 3, 2, 1.
    Map<std::pair<std::string, std::string>, int> map;
    map.insert(std::make_pair(std::string("b"), std::string("a")), 1);
    map.insert(std::make_pair(std::string("a"), std::string("z")), 2);
    map.insert(std::make_pair(std::string("a"), std::string("b")), 3);
    std::vector<int> order;
    for (const auto& entry : map)
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST(MapTest, ConstKeysAsInTheLocalizerTables)
{
    // The key type is const-qualified, and inserting and finding must still work, both for ints
    // and for a map of map pointers.
    Map<const int, std::string> texts;
    EXPECT_TRUE(texts.insert(210, "Hello"));
    EXPECT_FALSE(texts.insert(210, "Hi"));
    Map<const std::string, Map<const int, std::string>*> byKey;
    EXPECT_TRUE(byKey.insert("GreetingStrKey", &texts));

    Map<const int, std::string>* found = nullptr;
    ASSERT_TRUE(byKey.find("GreetingStrKey", found));
    std::string text;
    EXPECT_TRUE(found->find(210, text));
    EXPECT_EQ(text, "Hello");
    // Erasing the only entry leaves byKey empty. texts lives on the stack and is not touched.
    EXPECT_TRUE(byKey.erase(byKey.first()));
    EXPECT_TRUE(byKey.empty());
}

// Counts live instances. Only the test below creates any, so the static count starts at 0 there.
struct Tracked
{
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

// Neither the map (through clear or its destructor) nor the vector may delete the pointers it
// holds. Both objects must still be alive after the scope closes, and the unique_ptrs free them
// when the test ends.
TEST(MapTest, PointerValuesOutliveClearAndDestruction)
{
    std::unique_ptr<Tracked> first(new Tracked), second(new Tracked);
    {
        Map<int, Tracked*> map;
        map.insert(1, first.get());
        map.insert(2, second.get());
        map.clear();
        EXPECT_TRUE(map.empty());
        map.insert(2, second.get());
        Vector<Tracked*> vector;
        vector.push_back(first.get());
    }
    EXPECT_EQ(Tracked::alive, 2);
}

class SpySet : public Set<int>
{
public:
    using Set::erase;
    using Set::find;
    using Set::insert;

    int iteratorInserts = 0;
    int valueErases = 0;

    // Refusing 13 here makes contains(13) false even though 13 was inserted.
    bool find(const int& element) const override { return element != 13 && Set::find(element); }
    bool insert(const int& element, const_iterator& it) override
    {
        ++iteratorInserts;
        return Set::insert(element, it);
    }
    bool erase(const int& element) override
    {
        ++valueErases;
        return Set::erase(element);
    }
};

TEST(SetTest, ConvenienceOperationsGoThroughTheVirtualTable)
{
    SpySet set;
    EXPECT_TRUE(set.insert(13));
    EXPECT_TRUE(set.insert(4));
    EXPECT_FALSE(set.insert(4));
    // All three inserts count, the refused duplicate too, so every plain insert goes through the
    // iterator overload.
    EXPECT_EQ(set.iteratorInserts, 3);

    EXPECT_TRUE(set.contains(4));
    EXPECT_FALSE(set.contains(13)); // hidden by the overridden find

    SpySet::const_iterator it;
    ASSERT_TRUE(set.find(4, it));
    EXPECT_TRUE(set.erase(it));
    EXPECT_EQ(set.valueErases, 1);
    // Erasing through end() must report false.
    EXPECT_FALSE(set.erase(set.end()));
}

TEST(SetTest, DuplicatesLastAndAbsentElements)
{
    Set<std::string> set;
    EXPECT_TRUE(set.last() == set.end());

    Set<std::string>::const_iterator it;
    // The first insert fills it. The refused duplicate must hand back the same position in again.
    ASSERT_TRUE(set.insert("m", it));
    EXPECT_TRUE(set.last() == set.first());

    Set<std::string>::const_iterator again;
    EXPECT_FALSE(set.insert("m", again));
    EXPECT_TRUE(again == it);

    set.insert("z");
    set.insert("a");
    EXPECT_EQ(*set.first(), "a");
    EXPECT_EQ(*set.last(), "z");
    EXPECT_FALSE(set.erase("q"));
    EXPECT_EQ(set.size(), 3u);

    const Set<std::string>& constSet = set;
    Set<std::string>::const_iterator found;
    EXPECT_FALSE(constSet.find("q", found));
    EXPECT_TRUE(found == constSet.end());
}

class SpyVector : public Vector<int>
{
public:
    using Vector::at;
    using Vector::erase;

    // Each counter matches one override below, so the test can see which primitive each index
    // operation calls.
    int atCalls = 0;
    mutable int sizeCalls = 0;
    int iteratorErases = 0;

    reference at(size_type index) override
    {
        ++atCalls;
        return Vector::at(index);
    }
    size_type size() const override
    {
        ++sizeCalls;
        return Vector::size();
    }
    iterator erase(iterator position) override
    {
        ++iteratorErases;
        return Vector::erase(position);
    }
};

TEST(VectorTest, IndexOperationsGoThroughTheVirtualTable)
{
    SpyVector vector;
    vector.push_back(10);
    vector.push_back(20);

    // Assigning through operator[] must call the overridden at exactly once.
    vector[1] = 21;
    EXPECT_EQ(vector.atCalls, 1);
    EXPECT_EQ(vector.back(), 21);

    // The cast picks the index overload. Erasing index 0 must check size once and then erase
    // through the iterator override once, leaving 21 at the front.
    EXPECT_TRUE(vector.erase(SpyVector::size_type(0)));
    EXPECT_EQ(vector.sizeCalls, 1);
    EXPECT_EQ(vector.iteratorErases, 1);
    EXPECT_EQ(vector.front(), 21);
}

TEST(VectorTest, BoundsOfIndexAccessAndErase)
{
    Vector<std::string> vector;
    const Vector<std::string>& constVector = vector;
    // Every index form, const or not, must throw std::out_of_range on an index past the end
    // instead of reading outside the storage.
    EXPECT_THROW(vector.at(0), std::out_of_range);
    EXPECT_THROW(vector[0], std::out_of_range);
    EXPECT_THROW(constVector[0], std::out_of_range);

    vector.push_back("only");
    EXPECT_EQ(constVector.at(0), "only");
    EXPECT_THROW(vector[1], std::out_of_range);
    // Index 1 is past the single element, so this erase must return false and keep the size at 1.
    EXPECT_FALSE(vector.erase(Vector<std::string>::size_type(1)));
    EXPECT_EQ(vector.size(), 1u);
    EXPECT_TRUE(vector.erase(Vector<std::string>::size_type(0)));
    EXPECT_TRUE(vector.empty());

    vector.pop_back(); // harmless on an empty vector
    EXPECT_TRUE(vector.empty());
}

TEST(VectorTest, InsertEraseAndContains)
{
    Vector<int> vector;
    vector.push_back(1);
    vector.push_back(3);
    // insert places 2 before 3 and returns an iterator to the new element, giving 1, 2, 3.
    Vector<int>::iterator it = vector.insert(vector.begin() + 1, 2);
    EXPECT_EQ(*it, 2);
    EXPECT_TRUE(vector.contains(3));
    EXPECT_FALSE(vector.contains(4));

    // erase returns an iterator to the element after the removed one, here 2.
    it = vector.erase(vector.begin());
    EXPECT_EQ(*it, 2);
    EXPECT_EQ(std::vector<int>(vector.begin(), vector.end()), (std::vector<int>{2, 3}));

    vector.clear();
    EXPECT_TRUE(vector.empty());
    EXPECT_FALSE(vector.contains(2));
}

TEST(ListTest, EditingOperations)
{
    List<int> list;
    // The list is now 1, 2, 2, 3, 2: 1 was pushed to the front and 2 appears three times.
    list.push_back(2);
    list.push_front(1);
    list.push_back(2);
    list.push_back(3);
    list.push_back(2);

    // remove takes every equal element, also when given a reference into the list itself.
    list.remove(list.back());
    // The list 1, 2, 2, 3, 2 loses every 2 and becomes 1, 3.
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 3}));
    EXPECT_TRUE(list.contains(3));
    EXPECT_FALSE(list.contains(2));

    // Inserting 2 before 3 and then pushing 4 gives 1, 2, 3, 4, with last pointing at 4.
    List<int>::iterator it = list.insert(std::next(list.begin()), 2);
    EXPECT_EQ(*it, 2);
    list.push_back(4);
    // [2, 4) goes, and the second iterator comes back.
    List<int>::iterator last = std::prev(list.end());
    EXPECT_TRUE(list.erase(it, last) == last);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 4}));

    // Erasing 1 returns an iterator to 4. The pop_front after it empties the list.
    EXPECT_EQ(*list.erase(list.begin()), 4);
    list.pop_front();
    EXPECT_TRUE(list.empty());
    list.pop_back(); // harmless on an empty list
    list.pop_front();
    EXPECT_EQ(list.size(), 0u);
}

} // namespace
