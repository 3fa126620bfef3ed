/*
 * Implements the shared-record handle: each PrefData points at a counted __IntPrefData that owns
 * one persistent-data object and a reference on its node. Records are registered per node in the
 * globals record, so handles on one node share one record. Constructors start a fresh record
 * counted 1; __adopt and __adoptNew bind it, or __adopt trades it for the registered one. Copies
 * and assignments raise the count, and the destructor drops it.
 */
#include "core/prefs/PrefData.h"

#include "aip/prefs/PersistentRecognition.h"
#include "core/bridge/Accessors.h"
#include "core/plugin/Globals.h"
#include "core/prefs/IntPrefData.h"
#include "orv_plat/Sources/PersistentData.h"
#include "json/Json.h"
#include "json/Node.h"

namespace orv
{
namespace core
{

// Each Known name is its plain name followed by Kn. The fill and stroke records share the colour
// and overprint names; they are written into separate nested dictionaries.
const char* const __prefDataDashStyleLengthsName = "__lens";
const char* const __prefDataDashStyleLengthsKnownName = "__lensKn";
const char* const __prefDataDashStyleCountName = "__ct";
const char* const __prefDataDashStyleCountKnownName = "__ctKn";
const char* const __prefDataDashStyleOffsetName = "__off";
const char* const __prefDataDashStyleOffsetKnownName = "__offKn";
const char* const __prefDataFillStyleColorName = "__col";
const char* const __prefDataFillStyleColorKnownName = "__colKn";
const char* const __prefDataFillStyleOverprintName = "__oprnt";
const char* const __prefDataFillStyleOverprintKnownName = "__oprntKn";
const char* const __prefDataStrokeStyleColorName = "__col";
const char* const __prefDataStrokeStyleColorKnownName = "__colKn";
const char* const __prefDataStrokeStyleOverprintName = "__oprnt";
const char* const __prefDataStrokeStyleOverprintKnownName = "__oprntKn";
const char* const __prefDataStrokeStyleWidthName = "__w";
const char* const __prefDataStrokeStyleWidthKnownName = "__wKn";
const char* const __prefDataStrokeStyleDashName = "__dash";
const char* const __prefDataStrokeStyleDashKnownName = "__dashKn";
const char* const __prefDataStrokeStyleCapName = "__cap";
const char* const __prefDataStrokeStyleCapKnownName = "__capKn";
const char* const __prefDataStrokeStyleJoinName = "__jn";
const char* const __prefDataStrokeStyleJoinKnownName = "__jnKn";
const char* const __prefDataStrokeStyleMiterLimitName = "__ml";
const char* const __prefDataStrokeStyleMiterLimitKnownName = "__mlKn";
const char* const __prefDataPathStyleUseFillName = "__uf";
const char* const __prefDataPathStyleUseFillKnownName = "__ufKn";
const char* const __prefDataPathStyleFillName = "__f";
const char* const __prefDataPathStyleFillKnownName = "__fKn";
const char* const __prefDataPathStyleUseStrokeName = "__us";
const char* const __prefDataPathStyleUseStrokeKnownName = "__usKn";
const char* const __prefDataPathStyleStrokeName = "__s";
const char* const __prefDataPathStyleStrokeKnownName = "__sKn";
const char* const __prefDataPathStyleEvenOddName = "__eo";
const char* const __prefDataPathStyleEvenOddKnownName = "__eoKn";
const char* const __prefDataPathStyleResolutionName = "__res";
const char* const __prefDataPathStyleResolutionKnownName = "__resKn";

namespace
{
// The persistent type codes and the public kind codes are two numberings of mostly the same
// kinds; this is the one place that relates them.
PrefData::Type publicTypeForPersistentType(int32_t persistentType)
{
    // Kinds without a case here, and unknown codes, come back as NoneType. The style kinds never
    // come from this table; their classes override dataType, as PathStylePref does.
    switch (persistentType)
    {
    case plat::PersistentData::ArrayType:
        return PrefData::ArrayType;
    case plat::PersistentData::ArtboardPointType:
        return PrefData::ArtboardPointType;
    case plat::PersistentData::ArtboardRectType:
        return PrefData::ArtboardRectType;
    case plat::PersistentData::ArtColorType:
        return PrefData::ArtColorType;
    case plat::PersistentData::BoolType:
        return PrefData::BoolType;
    case plat::PersistentData::ColorType:
        return PrefData::ColorType;
    case plat::PersistentData::DictionaryType:
        return PrefData::DictionaryType;
    case plat::PersistentData::FontType:
        return PrefData::FontType;
    case plat::PersistentData::MatrixType:
        return PrefData::TransformMatrixType;
    case plat::PersistentData::NumberType:
        return PrefData::NumberType;
    case plat::PersistentData::PointType:
        return PrefData::PointType;
    case plat::PersistentData::RectType:
        return PrefData::RectType;
    case plat::PersistentData::SizeType:
        return PrefData::SizeType;
    case plat::PersistentData::StringType:
        return PrefData::StringType;
    default:
        return PrefData::NoneType;
    }
}
} // namespace

// A fresh record is counted for this one handle and has no node or data until it is bound.
PrefData::PrefData() : __data(new __IntPrefData())
{
    __data->count = 1;
}

PrefData::PrefData(const PrefData& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

PrefData::PrefData(plat::PersistentData*& data) : PrefData()
{
    __adopt(data);
}

void PrefData::__adopt(plat::PersistentData*& data)
{
    // Without the globals record there is no registry to consult, so the handle keeps its empty
    // record and the caller keeps data.
    if (globals() == nullptr || data == nullptr)
        return;
    json::Node* node = data->dataNode();
    if (node == nullptr)
        return;
    __IntPrefData* registered = nullptr;
    // To share an existing record, the fresh empty record is released and the registered one is
    // counted for this handle. The node reference from dataNode is dropped because that record
    // already holds one.
    if (globals()->prefDataRegistry.find(node, registered) && registered != nullptr)
    {
        __IntPrefData::release(__data);
        __data = registered;
        ++__data->count;
        node->release();
        // A second data object over the same node is deleted and the caller's pointer nulled; the
        // record's own object is kept.
        if (data != registered->data)
        {
            delete data;
            data = nullptr;
        }
        return;
    }
    // Otherwise the fresh record takes over both the node reference and the data object.
    __data->bind(node, data);
}

PrefData::~PrefData()
{
    __IntPrefData::release(__data);
}

PrefData& PrefData::operator=(const PrefData& other)
{
    if (this == &other || globals() == nullptr || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __IntPrefData* shared = other.__data;
    // The new record is counted before the old one is released; release may delete the old record
    // and null __data, which is then overwritten.
    ++shared->count;
    __IntPrefData::release(__data);
    __data = shared;
    return *this;
}

bool PrefData::isEmpty() const
{
    return __impl() == nullptr;
}

bool PrefData::operator==(const PrefData& other) const
{
    plat::PersistentData* mine = __impl();
    plat::PersistentData* theirs = other.__impl();
    if (mine == nullptr || theirs == nullptr)
        return mine == nullptr && theirs == nullptr;
    // Equality goes by node identity, not content: two values parsed from the same text sit on
    // different nodes and compare unequal.
    return __data->node == other.__data->node;
}

bool PrefData::operator!=(const PrefData& other) const
{
    return !(*this == other);
}

PrefData::Type PrefData::dataType() const
{
    plat::PersistentData* data = __impl();
    return data != nullptr ? publicTypeForPersistentType(data->dataType()) : NoneType;
}

std::string PrefData::key() const
{
    plat::PersistentData* data = __impl();
    return data != nullptr ? data->key() : std::string();
}

void PrefData::setKey(const std::string& key)
{
    if (plat::PersistentData* data = __impl())
        data->setKey(key);
}

std::string PrefData::stringify() const
{
    if (__impl() == nullptr)
        return std::string();
    return json::serialize(__data->node, false, 0);
}

std::unique_ptr<PrefData> PrefData::parse(const std::string& json)
{
    json::Node* root = json::parse(json);
    if (root == nullptr)
        return nullptr;
    // Recognition takes over the parse's reference (and drops it for a JSON null).
    plat::PersistentData* data = aip::__newTypedPersistentData(root);
    if (data == nullptr)
        return nullptr;
    // When the factory makes no value, the data object is still owned here and is deleted.
    PrefData* value = __accessCtor(data);
    if (value == nullptr)
        delete data;
    return std::unique_ptr<PrefData>(value);
}

plat::PersistentData* PrefData::__impl() const
{
    return __data != nullptr ? __data->data : nullptr;
}

void PrefData::__bind(json::Node* node, plat::PersistentData* data)
{
    __data->bind(node, data);
}

void PrefData::__adoptNew(plat::PersistentData* data)
{
    if (data == nullptr)
        return;
    json::Node* node = data->dataNode();
    // A data object without a node cannot be registered; it is deleted and the handle stays empty.
    if (node == nullptr)
    {
        delete data;
        return;
    }
    // No registry lookup is needed here, since the node the value constructor just made cannot
    // have a record yet.
    __bind(node, data);
}

} // namespace core
} // namespace orv
