// While in scope, the calling thread reads and writes numbers in the C library's "C" locale.
// The measurement parser and formatter put the user's decimal separator in and out
// themselves and hand the C library texts with a "." as the decimal point, so a process-wide
// locale set by the host (a German one, say) must not change what sscanf and snprintf see.
#pragma once

#include <locale.h>

namespace orv
{
namespace common
{

class __CNumericLocale
{
public:
    __CNumericLocale();
    ~__CNumericLocale();

private:
    __CNumericLocale(const __CNumericLocale&) = delete;
    __CNumericLocale& operator=(const __CNumericLocale&) = delete;

    locale_t __previous;
};

} // namespace common
} // namespace orv
