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
#include <utility>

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
    return isObject(json::NodeRef(root->member(__prefsContainerName)).get());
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

json::NodeRef freshRoot()
{
    json::NodeRef root(json::Node::create(json::Node::ObjectType, ""));
    root->addMember(
        json::NodeRef(json::Node::create(json::Node::ObjectType, __prefsContainerName)).get());
    return root;
}

} // namespace

Preferences::Preferences(json::Node* container)
    : PersistentVersionedData(container, PreferencesType),
      __root(container != nullptr ? container->parent() : nullptr)
{
    if (!isObject(container) || json::NodeRef(container->member(__prefsSaveCountName)))
        return;
    container->addMember(json::NodeRef(json::Node::createInt(__prefsSaveCountName, 0)).get());
}

// The document's reference goes with the member, before the base gives back the container's.
Preferences::~Preferences() = default;

json::NodeRef Preferences::__loadRoot(const std::string& path, Loading& loading)
{
    loading.usable = false;
    loading.kept = SaveFailureNone;
    std::string text;
    if (!utils::readPlainFileContents(path, text))
    {
        // A missing file is a first run. Any other failure is a passing one (permissions, no
        // descriptors left, a read error): the file may hold every setting, so it stays as it
        // is and this store never writes over it.
        if (errno != ENOENT)
            loading.kept = SaveFailureFileUnreadable;
        return freshRoot();
    }
    if (text.compare(0, 3, byteOrderMark) == 0)
        text.erase(0, 3);

    json::NodeRef root(json::parse(text));
    if (usableRoot(root.get()))
    {
        loading.usable = true;
        return root;
    }
    // Keep what could not be used, so that a damaged file can still be looked at or
    // repaired; the fresh document replaces it at the next save. What cannot be kept aside
    // stays in place. A file that is only ever read is never moved.
    if (!loading.readOnly && !moveAside(path))
        loading.kept = SaveFailureFileDamaged;
    return freshRoot();
}

Preferences* Preferences::load(const std::string& path)
{
    return __loadStore<Preferences>(path);
}

Preferences* Preferences::loadReadOnly(const std::string& path, bool& usable)
{
    Loading loading;
    loading.readOnly = true;
    Preferences* store = __loadStore<Preferences>(path, loading);
    usable = loading.usable;
    return store;
}

bool Preferences::save(const std::string& path) const
{
    const auto failed = [this](SaveFailure why, int error = 0)
    {
        __lastSaveFailure = why;
        __lastSaveError = error;
        return false;
    };
    if (__readOnly)
        return failed(SaveFailureReadOnly);
    if (!__keptPath.empty() && path == __keptPath)
        return failed(__keptBecause);
    json::Node* container = __dataNodeRef();
    if (container == nullptr)
        return failed(SaveFailureNoDocument);
    const json::NodeRef root(container->parent());
    if (!root)
        return failed(SaveFailureNoDocument);

    json::NodeRef count(isObject(container) ? container->member(__prefsSaveCountName) : nullptr);
    // A count that is not a number (a hand-edited or damaged file) is replaced by one for
    // the save, and put back should the save fail.
    json::NodeRef damaged;
    if (count && count->nodeType() != json::Node::NumberType)
    {
        damaged = std::move(count);
        container->removeMember(damaged.get());
        count.reset(json::Node::createInt(__prefsSaveCountName, 0));
        container->addMember(count.get());
    }
    const int64_t previous = saveCount();
    // A count read from a damaged or hand-edited file can stand at the largest value; it
    // stays there rather than overflow.
    if (count && previous < INT64_MAX)
        count->setIntValue(previous + 1);

    // An empty text is a document too deep to be read back: it is not written.
    const std::string text = json::serialize(root.get(), true, 0);
    errno = 0;
    const bool written = !text.empty() && utils::setPlainFileContents(path, text);
    const int error = errno;
    // A save that did not reach the disk is not counted.
    if (count && !written)
    {
        count->setIntValue(previous);
        if (damaged)
        {
            container->removeMember(count.get());
            container->addMember(damaged.get());
        }
    }
    if (!written)
        return failed(text.empty() ? SaveFailureNoDocument : SaveFailureWriteFailed, error);
    __lastSaveFailure = SaveFailureNone;
    __lastSaveError = 0;
    return true;
}

int64_t Preferences::saveCount() const
{
    json::Node* container = __dataNodeRef();
    json::NodeRef member(isObject(container) ? container->member(__prefsSaveCountName) : nullptr);
    if (!member || member->nodeType() != json::Node::NumberType)
        return 0;
    // The number view rounds a count that was written as a double.
    PersistentNumber view(member.handOver());
    return view.intValue();
}

bool Preferences::addPref(PersistentData* value)
{
    json::Node* container = __dataNodeRef();
    if (!isObject(container) || value == nullptr)
        return false;
    const json::NodeRef node(value->dataNode());
    if (!node)
        return false;
    // As in the containers: a value that holds the container, through whatever holder, would
    // close a cycle.
    return !__nodeWithinTree(container, node.get()) && container->addMember(node.get());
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
    const json::NodeRef node(value->dataNode());
    // removeMember only takes the node that is filed under its name.
    return node && container->removeMember(node.get());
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
