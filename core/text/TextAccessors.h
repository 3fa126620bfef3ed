// The bridges of the text handles: __accessCtor makes a new public handle on a host-side text
// object (one more count of it), __accessImpl gives a handle's host-side object (no count; null
// for an empty handle). Declared together, ahead of the templates that turn host-side results
// into handles (TextHandles.h).
#pragma once

namespace orv
{
namespace aip
{
// Host-side text objects are only forward declared, so this header needs none of their
// definitions; each pairs with the public handle of the same name below.
class TextCharFeatures;
class TextCharInspector;
class TextCharStyle;
class TextCharStyleSet;
class TextGlyphRun;
class TextLine;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyle;
class TextParaStyleSet;
class TextRange;
class TextRangeSet;
class TextStory;
class TextStorySet;
class TextTabStop;
class TextTabStopSet;
class TextWord;
} // namespace aip

namespace core
{

// Public handles are also only declared. A function returning one by value may be declared while
// the type is incomplete, but every file that calls or defines such a function must include the
// handle's full header.
class TextCharFeatures;
class TextCharInspector;
class TextCharStyle;
class TextCharStyleSet;
class TextGlyphRun;
class TextLine;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyle;
class TextParaStyleSet;
class TextRange;
class TextRangeSet;
class TextStory;
class TextStorySet;
class TextTabStop;
class TextTabStopSet;
class TextWord;

// The overloads differ only by argument type. A template can therefore call __accessCtor on a
// host-side result and let the argument choose the handle type, which the return type alone could
// not do.
TextCharFeatures __accessCtor(const orv::aip::TextCharFeatures& object);
orv::aip::TextCharFeatures* __accessImpl(const TextCharFeatures& handle);
TextCharInspector __accessCtor(const orv::aip::TextCharInspector& object);
orv::aip::TextCharInspector* __accessImpl(const TextCharInspector& handle);
TextCharStyle __accessCtor(const orv::aip::TextCharStyle& object);
orv::aip::TextCharStyle* __accessImpl(const TextCharStyle& handle);
TextCharStyleSet __accessCtor(const orv::aip::TextCharStyleSet& object);
orv::aip::TextCharStyleSet* __accessImpl(const TextCharStyleSet& handle);
TextGlyphRun __accessCtor(const orv::aip::TextGlyphRun& object);
orv::aip::TextGlyphRun* __accessImpl(const TextGlyphRun& handle);
TextLine __accessCtor(const orv::aip::TextLine& object);
orv::aip::TextLine* __accessImpl(const TextLine& handle);
TextPara __accessCtor(const orv::aip::TextPara& object);
orv::aip::TextPara* __accessImpl(const TextPara& handle);
TextParaFeatures __accessCtor(const orv::aip::TextParaFeatures& object);
orv::aip::TextParaFeatures* __accessImpl(const TextParaFeatures& handle);
TextParaInspector __accessCtor(const orv::aip::TextParaInspector& object);
orv::aip::TextParaInspector* __accessImpl(const TextParaInspector& handle);
TextParaStyle __accessCtor(const orv::aip::TextParaStyle& object);
orv::aip::TextParaStyle* __accessImpl(const TextParaStyle& handle);
TextParaStyleSet __accessCtor(const orv::aip::TextParaStyleSet& object);
orv::aip::TextParaStyleSet* __accessImpl(const TextParaStyleSet& handle);
// The range and story pairs are the ones the text-frame facet relies on, through the TextHandles
// templates, to wrap what the host gives back.
TextRange __accessCtor(const orv::aip::TextRange& object);
orv::aip::TextRange* __accessImpl(const TextRange& handle);
TextRangeSet __accessCtor(const orv::aip::TextRangeSet& object);
orv::aip::TextRangeSet* __accessImpl(const TextRangeSet& handle);
TextStory __accessCtor(const orv::aip::TextStory& object);
orv::aip::TextStory* __accessImpl(const TextStory& handle);
TextStorySet __accessCtor(const orv::aip::TextStorySet& object);
orv::aip::TextStorySet* __accessImpl(const TextStorySet& handle);
TextTabStop __accessCtor(const orv::aip::TextTabStop& object);
orv::aip::TextTabStop* __accessImpl(const TextTabStop& handle);
TextTabStopSet __accessCtor(const orv::aip::TextTabStopSet& object);
orv::aip::TextTabStopSet* __accessImpl(const TextTabStopSet& handle);
// A new text kind needs a forward declaration in both namespaces above as well as both functions
// of its pair here.
TextWord __accessCtor(const orv::aip::TextWord& object);
orv::aip::TextWord* __accessImpl(const TextWord& handle);

} // namespace core
} // namespace orv
