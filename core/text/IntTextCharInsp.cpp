/*
 * Releases the record's one count on its host-side inspector when the record is destroyed.
 */
#include "core/text/IntTextCharInsp.h"

#include "aip/text/TextCharInspector.h"

namespace orv
{
namespace core
{

__IntTextCharInsp::~__IntTextCharInsp()
{
    if (impl != nullptr)
        impl->release();
    impl = nullptr;
}

} // namespace core
} // namespace orv
