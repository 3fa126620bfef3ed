// The callback helper of the public HTTP POST (InternetCallbackHelper.h).
#pragma once

#include "core/net/InternetCallbackHelper.h"

namespace orv
{
namespace core
{

class __InternetPostCallbackHelper : public __InternetCallbackHelper
{
public:
    using __InternetCallbackHelper::__InternetCallbackHelper;
};

} // namespace core
} // namespace orv
