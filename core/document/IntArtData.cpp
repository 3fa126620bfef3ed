#include "core/document/IntArtData.h"

#include "aip/document/Art.h"
#include "core/document/CustomArt.h"
#include "core/paint/PathArt.h"
#include "core/text/TextArt.h"

namespace orv
{
namespace core
{

__IntArtData::__IntArtData(bool facets)
    : refCount(1), handle(nullptr), impl(nullptr), custom(nullptr), path(nullptr), text(nullptr)
{
    if (facets)
        makeFacets();
}

__IntArtData::~__IntArtData()
{
    delete custom;
    custom = nullptr;
    delete path;
    path = nullptr;
    delete text;
    text = nullptr;
    delete impl;
    impl = nullptr;
    handle = nullptr;
}

void __IntArtData::makeFacets()
{
    if (custom == nullptr)
        custom = new CustomArt(this);
    if (path == nullptr)
        path = new PathArt(this);
    if (text == nullptr)
        text = new TextArt(this);
}

} // namespace core
} // namespace orv
