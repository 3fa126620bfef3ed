// "ATE Font Suite": the engine's fonts, one per installed font ("AI Font Suite" entries 26 and
// 27 go between them and font keys).
#include "platform/host/SuiteTables.h"
#include "platform/host/TextSupport.h"

namespace orv
{
namespace host
{

const ATE::FontSuite gATEFontSuite = {textAddRef<TextKind::Font, ATE::FontRef>,
                                      textRelease<TextKind::Font, ATE::FontRef>};

} // namespace host
} // namespace orv
