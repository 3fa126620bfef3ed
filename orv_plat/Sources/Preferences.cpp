#include "orv_plat/Sources/Preferences.h"

#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"
#include "utils/Files.h"
#include "json/Json.h"

#include <cstdio>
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

// A path that names something other than a folder; a folder in the file's place is left
// alone (saving there fails anyway).
bool isNonFolder(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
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

json::Node* Preferences::__loadRoot(const std::string& path)
{
    json::Node* root = json::parse(utils::getPlainFileContents(path));
    if (usableRoot(root))
        return root;
    if (root != nullptr)
        root->release();
    // Keep what could not be used, so that a damaged file can still be looked at or
    // repaired; the fresh document replaces it at the next save.
    if (isNonFolder(path))
        std::rename(path.c_str(), (path + corruptSuffix).c_str());
    return freshRoot();
}

Preferences* Preferences::load(const std::string& path)
{
    return __loadStore<Preferences>(path);
}

bool Preferences::save(const std::string& path) const
{
    json::Node* container = __dataNodeRef();
    if (container == nullptr)
        return false;
    json::Node* root = container->parent();
    if (root == nullptr)
        return false;

    json::Node* count = isObject(container) ? container->member(__prefsSaveCountName) : nullptr;
    const int64_t previous = saveCount();
    // A count read from a damaged or hand-edited file can stand at the largest value; it
    // stays there rather than overflow.
    if (count != nullptr && previous < INT64_MAX)
        count->setIntValue(previous + 1);

    const bool written = utils::setPlainFileContents(path, json::serialize(root, true, 0));
    // A save that did not reach the disk is not counted.
    if (count != nullptr)
    {
        if (!written)
            count->setIntValue(previous);
        count->release();
    }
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
