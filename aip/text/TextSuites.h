// The suites of the host-side text classes: the 87 suites of the text engine, through whose
// pointers the engine's wrapper classes call, acquired all at once by the first text object a
// plug-in makes, after "AI Text Frame Suite" for the classes that find frames of art and
// "AIATE Paint Suite" for those that turn paints into colours. Once every suite is acquired
// the block costs one test per suite.
//
// A suite the host does not give keeps its pointer null (the block asks again next time,
// without piling up suite objects); the wrappers then throw ATE::Exception.
#pragma once

namespace orv
{
namespace aip
{

enum class TextSuiteBlock
{
    EngineOnly,
    WithTextFrame,
    WithPaint
};

void __acquireTextSuites(TextSuiteBlock block);

} // namespace aip
} // namespace orv
