/*
 * Builds an empty iterator record and, on destruction, frees the dictionary preference and
 * position it owns.
 */
#include "core/IntPrefsIterData.h"

#include "core/DictionaryPref.h"

namespace orv
{
namespace core
{

__IntPrefsIterData::__IntPrefsIterData() : dictionary(nullptr), position(nullptr) {}

__IntPrefsIterData::~__IntPrefsIterData()
{
    delete dictionary;
    delete position;
}

} // namespace core
} // namespace orv
