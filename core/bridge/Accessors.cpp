/*
 * Turns public timer, annotator and preference handles into their host-side objects, and turns
 * host objects back into public handles. The value factory picks a preference kind from the data
 * object's persistent type. Dictionaries are first probed member by member for the style shapes,
 * falling back to a plain dictionary. The factory then binds the new kind to the object's data
 * node; when no kind fits, that node is released and null is returned. Menu items get a handle
 * only when the global menu-item registry holds a record for them, while menu groups are taken as
 * given.
 */
#include "core/bridge/Accessors.h"

#include "aip/prefs/PersistentDictionary.h"
#include "core/plugin/Globals.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/ArtColorPref.h"
#include "core/prefs/ArtboardPointPref.h"
#include "core/prefs/ArtboardRectPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DashStyleMapPref.h"
#include "core/prefs/DashStylePref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/FillStyleMapPref.h"
#include "core/prefs/FillStylePref.h"
#include "core/prefs/FontPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PathStyleMapPref.h"
#include "core/prefs/PathStylePref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/RectPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"
#include "core/prefs/StrokeStyleMapPref.h"
#include "core/prefs/StrokeStylePref.h"
#include "core/prefs/StylePrefSupport.h"
#include "core/prefs/TransformMatrixPref.h"
#include "orv_plat/Sources/PersistentData.h"
#include "json/Node.h"

namespace orv
{
namespace core
{

orv::aip::Timer* __accessImpl(const Timer& timer)
{
    return timer.__impl();
}

orv::aip::Annotator* __accessImpl(const Annotator& annotator)
{
    return annotator.__impl();
}

plat::PersistentData* __accessImpl(const PrefData& data)
{
    return data.__impl();
}

namespace
{
// The kind of a host-side dictionary: a style record (dash, stroke, fill and path styles and
// their maps of known flags) when its members say so, else a plain dictionary. Maps come
// before styles and strokes before fills, since each holds every member the other asks for.
PrefData* newDictionaryKind(aip::PersistentDictionary* dictionary)
{
    if (__validDashStyleMapNode(dictionary))
        return new DashStyleMapPref();
    if (__validDashStyleNode(dictionary))
        return new DashStylePref();
    if (__validStrokeStyleMapNode(dictionary))
        return new StrokeStyleMapPref();
    if (__validStrokeStyleNode(dictionary))
        return new StrokeStylePref();
    if (__validFillStyleMapNode(dictionary))
        return new FillStyleMapPref();
    if (__validFillStyleNode(dictionary))
        return new FillStylePref();
    if (__validPathStyleMapNode(dictionary))
        return new PathStyleMapPref();
    if (__validPathStyleNode(dictionary))
        return new PathStylePref();
    // A dictionary whose members match none of the style shapes becomes a plain dictionary
    // preference.
    return new DictionaryPref();
}
} // namespace

PrefData* __accessCtor(plat::PersistentData*& data)
{
    if (data == nullptr)
        return nullptr;
    json::Node* node = data->dataNode();
    if (node == nullptr)
        return nullptr;
    PrefData* value = nullptr;
    switch (data->dataType())
    {
    case plat::PersistentData::ArrayType:
        value = new ArrayPref();
        break;
    case plat::PersistentData::ArtboardPointType:
        value = new ArtboardPointPref();
        break;
    case plat::PersistentData::ArtboardRectType:
        value = new ArtboardRectPref();
        break;
    case plat::PersistentData::ArtColorType:
        value = new ArtColorPref();
        break;
    case plat::PersistentData::BoolType:
        value = new BoolPref();
        break;
    case plat::PersistentData::ColorType:
        value = new ColorPref();
        break;
    case plat::PersistentData::DictionaryType:
        // A dictionary-typed object that is not a persistent dictionary gets no kind and takes the
        // release path below.
        if (aip::PersistentDictionary* dictionary = dynamic_cast<aip::PersistentDictionary*>(data))
            value = newDictionaryKind(dictionary);
        break;
    case plat::PersistentData::FontType:
        value = new FontPref();
        break;
    case plat::PersistentData::MatrixType:
        value = new TransformMatrixPref();
        break;
    case plat::PersistentData::NumberType:
        value = new NumberPref();
        break;
    case plat::PersistentData::PointType:
        value = new PointPref();
        break;
    case plat::PersistentData::RectType:
        value = new RectPref();
        break;
    case plat::PersistentData::SizeType:
        value = new SizePref();
        break;
    case plat::PersistentData::StringType:
        value = new StringPref();
        break;
    default:
        // The preferences object and unknown codes have no preference kind.
        break;
    }
    if (value == nullptr)
    {
        // The node fetched above is released because no kind took it.
        node->release();
        return nullptr;
    }
    // Binding hands the node and the data object to the new kind together, so no value leaves here
    // unbound.
    value->__bind(node, data);
    return value;
}

MenuItem __accessCtor(AIMenuItemHandle item)
{
    // Only an item the framework registered has a record to share.
    Globals* record = globals();
    __IntMenuItemContainer* registered = nullptr;
    // The checks run in order, so a missing global record or a null item never reaches the
    // registry lookup. A registry entry that is found but null counts as absent.
    if (!record || !item || !record->menuItemRegistry.find(item, registered) || !registered)
        return MenuItem();
    return MenuItem(item);
}

MenuGroup __accessCtor(AIMenuGroup group, AIMenuItemHandle headerItem)
{
    // Unlike menu items, groups get a handle without any registry lookup.
    return MenuGroup(group, headerItem);
}

} // namespace core
} // namespace orv
