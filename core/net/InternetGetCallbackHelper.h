// The callback helper of the public HTTP GET (InternetCallbackHelper.h).
#pragma once

#include "core/net/InternetCallbackHelper.h"

namespace orv
{
namespace core
{

class __InternetGetCallbackHelper : public __InternetCallbackHelper
{
public:
    using __InternetCallbackHelper::__InternetCallbackHelper;
};

} // namespace core
} // namespace orv
