// The public, typed view of one JSON value: a preference in a preferences file, a member of a
// request or reply body, a usage counter. Every kind of preference value derives from it.
//
// A handle is one pointer to a counted record (__IntPrefData) that all handles on the value
// share; the record owns the persistent-data object over the value's node. Copies and
// assignments share the record, the last handle frees it. Handles are used on the main thread
// only.
//
// Values reach their kind object by one of three roads: the value factory __accessCtor
// (containers and preferences files hand out every element, member and preference through it),
// parse (JSON text), and the adopting constructor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace json
{
class Node;
}

namespace plat
{
class PersistentData;
}

namespace core
{

class __IntPrefData;
class PrefData;

// The lists that build new arrays and dictionaries: the listed values themselves become the
// elements or members. Null pointers and empty values are skipped.
typedef std::vector<std::shared_ptr<PrefData>> PrefDataList;

// Member names that the style records are written and recognised with; each has a twin for
// the records of known flags ("…Known…", the plain value followed by "Kn").
extern const char* const __prefDataDashStyleLengthsName;
extern const char* const __prefDataDashStyleLengthsKnownName;
extern const char* const __prefDataDashStyleCountName;
extern const char* const __prefDataDashStyleCountKnownName;
extern const char* const __prefDataDashStyleOffsetName;
extern const char* const __prefDataDashStyleOffsetKnownName;
extern const char* const __prefDataFillStyleColorName;
extern const char* const __prefDataFillStyleColorKnownName;
extern const char* const __prefDataFillStyleOverprintName;
extern const char* const __prefDataFillStyleOverprintKnownName;
extern const char* const __prefDataStrokeStyleColorName;
extern const char* const __prefDataStrokeStyleColorKnownName;
extern const char* const __prefDataStrokeStyleOverprintName;
extern const char* const __prefDataStrokeStyleOverprintKnownName;
extern const char* const __prefDataStrokeStyleWidthName;
extern const char* const __prefDataStrokeStyleWidthKnownName;
extern const char* const __prefDataStrokeStyleDashName;
extern const char* const __prefDataStrokeStyleDashKnownName;
extern const char* const __prefDataStrokeStyleCapName;
extern const char* const __prefDataStrokeStyleCapKnownName;
extern const char* const __prefDataStrokeStyleJoinName;
extern const char* const __prefDataStrokeStyleJoinKnownName;
extern const char* const __prefDataStrokeStyleMiterLimitName;
extern const char* const __prefDataStrokeStyleMiterLimitKnownName;
extern const char* const __prefDataPathStyleUseFillName;
extern const char* const __prefDataPathStyleUseFillKnownName;
extern const char* const __prefDataPathStyleFillName;
extern const char* const __prefDataPathStyleFillKnownName;
extern const char* const __prefDataPathStyleUseStrokeName;
extern const char* const __prefDataPathStyleUseStrokeKnownName;
extern const char* const __prefDataPathStyleStrokeName;
extern const char* const __prefDataPathStyleStrokeKnownName;
extern const char* const __prefDataPathStyleEvenOddName;
extern const char* const __prefDataPathStyleEvenOddKnownName;
extern const char* const __prefDataPathStyleResolutionName;
extern const char* const __prefDataPathStyleResolutionKnownName;

class PrefData
{
public:
    // The public kind codes; they differ from the persistent type codes of the data objects.
    // No kind has 140.
    enum Type : int32_t
    {
        NoneType = 0,
        ArrayType = 10,
        ArtboardPointType = 20,
        ArtboardRectType = 30,
        ArtColorType = 40,
        BoolType = 50,
        ColorType = 60,
        DashStyleType = 70,
        DashStyleMapType = 80,
        DictionaryType = 90,
        FillStyleType = 100,
        FillStyleMapType = 110,
        FontType = 120,
        NumberType = 130,
        PathStyleType = 150,
        PathStyleMapType = 160,
        PointType = 170,
        RectType = 180,
        SizeType = 190,
        StringType = 200,
        StrokeStyleType = 210,
        StrokeStyleMapType = 220,
        TransformMatrixType = 230
    };

    // An empty handle on a record of its own, not registered.
    PrefData();
    PrefData(const PrefData& other);
    // Binds the handle to the data object (which must have a node). When a record is
    // registered for the node already, the handle shares it, and a data object other than
    // that record's own is deleted and the caller's pointer set to null. Without the globals
    // record, a null object or one without node, the handle stays empty and data untouched.
    explicit PrefData(orv::plat::PersistentData*& data);
    virtual ~PrefData();

    // Shares the other handle's record; nothing happens on self-assignment, without the
    // globals record, or when either side has no record.
    virtual PrefData& operator=(const PrefData& other);
    // A new heap handle of the same kind on the same record, owned by the caller.
    virtual PrefData* clone() const = 0;
    virtual bool isEmpty() const;
    // Equal when neither has a value, or both view the same JSON node.
    virtual bool operator==(const PrefData& other) const;
    virtual bool operator!=(const PrefData& other) const;
    // The public code of the data object's persistent type; NoneType when empty.
    virtual Type dataType() const;
    // The node's name: the member name under which the value sits in its object.
    virtual std::string key() const;
    virtual void setKey(const std::string& key);
    // Compact JSON text of the value (without its key); "" when empty.
    virtual std::string stringify() const;

    // A new kind object read from the JSON text; null when the text does not parse or its
    // root is a JSON null.
    static std::unique_ptr<PrefData> parse(const std::string& json);

    orv::plat::PersistentData* __impl() const;
    // Binds this empty handle's record to a data object and one reference on its node (both
    // taken over) and registers it; the factory binds the empty kind objects it makes.
    void __bind(orv::json::Node* node, orv::plat::PersistentData* data);

protected:
    // Binds this empty handle to a data object that a value constructor just made with its
    // own new node; a null object, or one without node (deleted), leaves the handle empty.
    void __adoptNew(orv::plat::PersistentData* data);
    // What the adopting constructor does, for an empty handle of a derived kind: binds it to
    // the data object, or shares the record registered for its node (see above).
    void __adopt(orv::plat::PersistentData*& data);
    // The data object when it is of class T; null otherwise.
    template <class T> T* __dataAs() const { return dynamic_cast<T*>(__impl()); }

    __IntPrefData* __data;
};

} // namespace core
} // namespace orv
