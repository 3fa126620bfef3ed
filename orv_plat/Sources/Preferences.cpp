#include "orv_plat/Sources/Preferences.h"

#include "orv_plat/Sources/Files.h"
#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"
#include "utils/Files.h"
#include "json/Json.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace orv
{
namespace plat
{

const char* const __prefsContainerName = "Prefs";
const char* const __prefsSaveCountName = "SaveCount";

namespace
{

const char* const corruptSuffix = ".corrupt";
const char* const byteOrderMark = "\xEF\xBB\xBF";

bool isObject(const json::Node* node)
{
    return node != nullptr && node->nodeType() == json::Node::ObjectType;
}

// Whether the parsed document is one the store can work on: an object whose "Prefs" is an
// object. Anything else would make an inert store whose every addition fails, and whose
// next save would quietly keep a file that no setting ever reaches.
bool usableRoot(json::Node* root)
{
    if (!isObject(root))
        return false;
    json::Node* container = root->member(__prefsContainerName);
    const bool usable = isObject(container);
    if (container != nullptr)
        container->release();
    return usable;
}

// Moves the damaged file to the first free aside name; false when every name is taken or
// the move fails. A move never replaces what is there.
bool moveAside(const std::string& path)
{
    for (int copy = 1; copy <= __maxAsideCopies; ++copy)
    {
        std::string aside = path + corruptSuffix;
        if (copy > 1)
            aside += "-" + std::to_string(copy);
        struct stat info;
        if (::lstat(aside.c_str(), &info) == 0)
            continue;
        return moveFile(path, aside);
    }
    return false;
}

json::Node* freshRoot()
{
    json::Node* root = json::Node::create(json::Node::ObjectType, "");
    json::Node* container = json::Node::create(json::Node::ObjectType, __prefsContainerName);
    root->addMember(container);
    container->release();
    return root;
}

} // namespace

Preferences::Preferences(json::Node* container)
    : PersistentVersionedData(container, PreferencesType), __root(nullptr)
{
    if (container == nullptr)
        return;
    __root = container->parent();
    if (!isObject(container))
        return;
    json::Node* saveCount = container->member(__prefsSaveCountName);
    if (saveCount != nullptr)
    {
        saveCount->release();
        return;
    }
    saveCount = json::Node::createInt(__prefsSaveCountName, 0);
    container->addMember(saveCount);
    saveCount->release();
}

Preferences::~Preferences()
{
    // The container's own reference goes with the base, after the document's.
    if (__root != nullptr)
        __root->release();
}

json::Node* Preferences::__loadRoot(const std::string& path, bool& keepFile)
{
    keepFile = false;
    std::string text;
    if (!utils::readPlainFileContents(path, text))
    {
        // A missing file is a first run. Any other failure is a passing one (permissions, no
        // descriptors left, a read error): the file may hold every setting, so it stays as it
        // is and this store never writes over it.
        keepFile = errno != ENOENT;
        return freshRoot();
    }
    if (text.compare(0, 3, byteOrderMark) == 0)
        text.erase(0, 3);

    json::Node* root = json::parse(text);
    if (usableRoot(root))
        return root;
    if (root != nullptr)
        root->release();
    // Keep what could not be used, so that a damaged file can still be looked at or
    // repaired; the fresh document replaces it at the next save. What cannot be kept aside
    // stays in place.
    keepFile = !moveAside(path);
    return freshRoot();
}

Preferences* Preferences::load(const std::string& path)
{
    return __loadStore<Preferences>(path);
}

bool Preferences::save(const std::string& path) const
{
    if (!__keptPath.empty() && path == __keptPath)
        return false;
    json::Node* container = __dataNodeRef();
    if (container == nullptr)
        return false;
    json::Node* root = container->parent();
    if (root == nullptr)
        return false;

    json::Node* count = isObject(container) ? container->member(__prefsSaveCountName) : nullptr;
    // A count that is not a number (a hand-edited or damaged file) is replaced by one for
    // the save, and put back should the save fail.
    json::Node* damaged = nullptr;
    if (count != nullptr && count->nodeType() != json::Node::NumberType)
    {
        damaged = count;
        container->removeMember(damaged);
        count = json::Node::createInt(__prefsSaveCountName, 0);
        container->addMember(count);
    }
    const int64_t previous = saveCount();
    // A count read from a damaged or hand-edited file can stand at the largest value; it
    // stays there rather than overflow.
    if (count != nullptr && previous < INT64_MAX)
        count->setIntValue(previous + 1);

    // An empty text is a document too deep to be read back: it is not written.
    const std::string text = json::serialize(root, true, 0);
    const bool written = !text.empty() && utils::setPlainFileContents(path, text);
    // A save that did not reach the disk is not counted.
    if (count != nullptr && !written)
    {
        count->setIntValue(previous);
        if (damaged != nullptr)
        {
            container->removeMember(count);
            container->addMember(damaged);
        }
    }
    if (count != nullptr)
        count->release();
    if (damaged != nullptr)
        damaged->release();
    root->release();
    return written;
}

int64_t Preferences::saveCount() const
{
    json::Node* container = __dataNodeRef();
    json::Node* member = isObject(container) ? container->member(__prefsSaveCountName) : nullptr;
    if (member == nullptr)
        return 0;
    if (member->nodeType() != json::Node::NumberType)
    {
        member->release();
        return 0;
    }
    // The number view rounds a count that was written as a double.
    PersistentNumber view(member);
    return view.intValue();
}

bool Preferences::addPref(PersistentData* value)
{
    json::Node* container = __dataNodeRef();
    if (!isObject(container) || value == nullptr)
        return false;
    json::Node* node = value->dataNode();
    if (node == nullptr)
        return false;
    // As in the containers: a value that holds the container, through whatever holder, would
    // close a cycle.
    const bool added = !__nodeWithinTree(container, node) && container->addMember(node);
    node->release();
    return added;
}

PersistentData* Preferences::getPref(const std::string& key) const
{
    json::Node* container = __dataNodeRef();
    if (!isObject(container))
        return nullptr;
    return __newPersistentDataForNode(container->member(key));
}

bool Preferences::removePref(PersistentData* value)
{
    json::Node* container = __dataNodeRef();
    if (!isObject(container) || value == nullptr)
        return false;
    json::Node* node = value->dataNode();
    if (node == nullptr)
        return false;
    // removeMember only takes the node that is filed under its name.
    const bool removed = container->removeMember(node);
    node->release();
    return removed;
}

PersistentArray* Preferences::getArrayPref(const std::string& key) const
{
    return __typedPref<PersistentArray>(key, ArrayType);
}

PersistentArray* Preferences::getOrCreateArrayPref(const std::string& key,
                                                   utils::Vector<PersistentData*>* elements)
{
    if (PersistentArray* found = getArrayPref(key))
        return found;
    return __addedPref(new PersistentArray(elements, key));
}

PersistentBool* Preferences::getBoolPref(const std::string& key) const
{
    return __typedPref<PersistentBool>(key, BoolType);
}

PersistentBool* Preferences::getOrCreateBoolPref(const std::string& key, bool value)
{
    if (PersistentBool* found = getBoolPref(key))
        return found;
    return __addedPref(new PersistentBool(value, key));
}

PersistentDictionary* Preferences::getDictPref(const std::string& key) const
{
    return __typedPref<PersistentDictionary>(key, DictionaryType);
}

PersistentDictionary* Preferences::getOrCreateDictPref(const std::string& key,
                                                       utils::Vector<PersistentData*>* members)
{
    if (PersistentDictionary* found = getDictPref(key))
        return found;
    return __addedPref(new PersistentDictionary(members, key));
}

PersistentNumber* Preferences::getNumberPref(const std::string& key) const
{
    return __typedPref<PersistentNumber>(key, NumberType);
}

PersistentNumber* Preferences::getOrCreateIntPref(const std::string& key, long long value)
{
    if (PersistentNumber* found = getNumberPref(key))
        return found;
    return __addedPref(new PersistentNumber(value, key));
}

PersistentNumber* Preferences::getOrCreateDoublePref(const std::string& key, double value)
{
    if (PersistentNumber* found = getNumberPref(key))
        return found;
    return __addedPref(new PersistentNumber(value, key));
}

PersistentString* Preferences::getStringPref(const std::string& key) const
{
    return __typedPref<PersistentString>(key, StringType);
}

PersistentString* Preferences::getOrCreateStringPref(const std::string& key,
                                                     const std::string& value)
{
    if (PersistentString* found = getStringPref(key))
        return found;
    return __addedPref(new PersistentString(value, key));
}

} // namespace plat
} // namespace orv
