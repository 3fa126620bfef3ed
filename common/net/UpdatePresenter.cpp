#include "common/net/UpdatePresenter.h"

namespace orv
{
namespace common
{

UpdatePresenter::~UpdatePresenter() {}

} // namespace common
} // namespace orv
