// Art styles through the public handle, over styles made in the simulated host: paint fields
// with their paint and paint data, effects before and after the paint, blends, focus fill and
// stroke, anonymous styles and styles the parser refuses; every handle and parser is given
// back.
#include "support/DocumentModelFixture.h"

#include "core/dispatch/LiveEffect.h"
#include "core/document/Document.h"
#include "core/paint/ArtStyle.h"
#include "platform/host/LiveEffects.h"
#include "platform/sdk/AIArtStyleParser.h"

#include <cfloat>
#include <cstring>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// Counts every host call so the tests can tell how often the art-style parser suite is asked.
// Tear-down then requires every style record and parser to have been given back.
class ArtStyleTest : public DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        // Turns on the call counting that parserCalls reads.
        host.faults().countCalls(true);
    }

    void TearDown() override
    {
        // globals() can be null, so the registry is checked only when a record exists.
        if (Globals* record = globals())
        {
            EXPECT_TRUE(record->artStyleRegistry.empty()) << "style records left";
        }
        EXPECT_EQ(host.styleParsers().size(), 0u) << "parsers left";
        DocumentModelTest::TearDown();
    }

    // Appends a fill field to a host style record. The style owns the field through a unique_ptr,
    // so the returned pointer stays valid while the vector grows.
    static host::PaintFieldRecord* addFill(host::ArtStyleRecord* style, AIColor color)
    {
        style->paintFields.push_back(std::make_unique<host::PaintFieldRecord>());
        host::PaintFieldRecord* field = style->paintFields.back().get();
        field->fill = true;
        field->fillStyle.color = color;
        return field;
    }

    // Appends a visible-by-default stroke field with a gray colour, a round cap and the given
    // width.
    static host::PaintFieldRecord* addStroke(host::ArtStyleRecord* style, double width)
    {
        style->paintFields.push_back(std::make_unique<host::PaintFieldRecord>());
        host::PaintFieldRecord* field = style->paintFields.back().get();
        field->fill = false;
        field->strokeStyle.color.kind = kGrayColor;
        field->strokeStyle.width = width;
        field->strokeStyle.cap = kAIRoundCap;
        return field;
    }

    // Appends an effect to one of a style's lists with a fresh parameter dictionary. The
    // dictionary's DisplayString entry holds display, which the tests read back through
    // displayString().
    host::StyleEffectRecord* addEffect(std::vector<std::unique_ptr<host::StyleEffectRecord>>& list,
                                       const std::string& name, const std::string& display)
    {
        list.push_back(std::make_unique<host::StyleEffectRecord>());
        host::StyleEffectRecord* effect = list.back().get();
        effect->effect = name;
        effect->parameters = host.dictionaries().newDictionary();
        host.dictionaries().store(effect->parameters, host.dictionaries().key("DisplayString"),
                                  host.dictionaries().newText(kAIStringEntryType, display));
        return effect;
    }

    // Registers a live effect owned by this test's plug-in record, so a style effect of that name
    // resolves to a loaded effect. Names never registered resolve to nothing.
    AILiveEffectHandle registerEffect(const std::string& name)
    {
        auto made = std::make_unique<host::LiveEffectRecord>();
        made->plugin = record->ref();
        made->name = name;
        made->title = name;
        return host.liveEffects().add(std::move(made))->handle();
    }

    // memset clears the whole record, including the parts of the colour union that the gray branch
    // does not set.
    static AIColor gray(float level)
    {
        AIColor color;
        std::memset(&color, 0, sizeof(color));
        color.kind = kGrayColor;
        color.c.g.gray = level;
        return color;
    }

    // Gives the number of calls the host has had to one function of the art-style parser suite
    // since counting began.
    int64_t parserCalls(const char* function)
    {
        return host.faults().calls(kAIArtStyleParserSuite, function);
    }
};

// A default handle has no record. Its counts read -1 rather than 0, which keeps "no style" apart
// from "a style with no parts".
TEST_F(ArtStyleTest, AnEmptyStyleIsAnonymousAndHasNoParts)
{
    ArtStyle empty;
    EXPECT_TRUE(empty.isAnonymous());
    EXPECT_FALSE(empty.valid());
    EXPECT_EQ(empty.paintFieldCount(), -1);
    EXPECT_EQ(empty.preEffectCount(), -1);
    EXPECT_EQ(empty.postEffectCount(), -1);
    EXPECT_EQ(empty.paintFieldAtIndex(0), nullptr);
    EXPECT_EQ(empty.blendField(), nullptr);
    EXPECT_EQ(empty.styleType(), 0);
    EXPECT_EQ(empty, ArtStyle());
    // A null host handle gives the same anonymous style.
    EXPECT_TRUE(ArtStyle(static_cast<AIArtStyleHandle>(nullptr)).isAnonymous());
}

TEST_F(ArtStyleTest, IdentityTypeAndAttributes)
{
    // Each row maps a host type and host attribute bits to the public ones. Host type 3 has no
    // public type and reads 0. In the last row only the low bits 0x3 survive; the other host bits
    // add nothing.
    const struct
    {
        int16_t hostType;
        int32_t hostAttributes;
        int32_t type;
        int32_t attributes;
    } cases[] = {{1, 0x100, 10, 0x040}, {2, 0x40, 20, 0x100}, {3, 0x10000, 0, 0x400},
                 {1, 0x40000 | 0x400 | 0x8000 | 0x3, 10, 0x3}};
    for (const auto& c : cases)
    {
        host::ArtStyleRecord* made = document->addArtStyle("Style", c.hostType, c.hostAttributes);
        ArtStyle style(made->handle());
        EXPECT_EQ(style.styleType(), c.type) << c.hostType;
        EXPECT_EQ(style.attributes(), c.attributes) << std::hex << c.hostAttributes;
        EXPECT_TRUE(style.valid());
        EXPECT_FALSE(style.isAnonymous());
        EXPECT_EQ(style.name(), "Style");
    }

    // Copying from null gives a style with no name, which reads as anonymous until setName names
    // it.
    host::ArtStyleRecord* anonymous = document->copyArtStyle(nullptr);
    ArtStyle unnamed(anonymous->handle());
    EXPECT_TRUE(unnamed.isAnonymous());
    EXPECT_EQ(unnamed.name(), "");
    unnamed.setName("Named now");
    EXPECT_FALSE(unnamed.isAnonymous());

    // Handles on one style share one record and its one parser.
    std::unique_ptr<ArtStyle> listed = current().artStyleAtIndex(0);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->name(), "Default Graphic Style");
    // Notes the ParseStyle count before a second handle is made on the same host handle. The count
    // must not move, because both handles share the record already parsed.
    const int64_t parsed = parserCalls("ParseStyle");
    ArtStyle again(listed->aiArtStyleHandle());
    EXPECT_EQ(again, *listed);
    EXPECT_EQ(parserCalls("ParseStyle"), parsed) << "parsed once per record";
    // An index equal to the count lies past the end and gives null.
    EXPECT_EQ(current().artStyleAtIndex(current().artStyleCount()), nullptr);
}

TEST_F(ArtStyleTest, PaintFieldsWithTheirPaintAndPaintData)
{
    host::ArtStyleRecord* made = document->addArtStyle("Painted", 1, 0);
    host::PaintFieldRecord* fill = addFill(made, gray(0.25f));
    fill->colorPosition = 2;
    fill->evenOdd = true;
    // Point1 is (10, 20), then values 1 and 2, point2 (30, 40), then values 3 and 4; only some of
    // these are read back below.
    fill->paintData = {{10, 20}, 1, 2, {30, 40}, 3, 4};
    host::PaintFieldRecord* stroke = addStroke(made, 4);
    stroke->visible = false;
    // The focus fill is field 0 and the focus stroke is field 1; both are read back through
    // focusFill and focusStroke further down.
    made->focusFill = 0;
    made->focusStroke = 1;

    ArtStyle style(made->handle());
    EXPECT_TRUE(style.hasFillOrStroke());
    ASSERT_EQ(style.paintFieldCount(), 2);
    std::unique_ptr<ArtStyle::PaintField> first = style.paintFieldAtIndex(0);
    std::unique_ptr<ArtStyle::PaintField> second = style.paintFieldAtIndex(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(style.paintFieldAtIndex(2), nullptr);

    const struct
    {
        const ArtStyle::PaintField* field;
        bool isFill, visible, evenOdd;
        int colorPosition;
    } rows[] = {{first.get(), true, true, true, 2}, {second.get(), false, false, false, 0}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.field->isFill(), row.isFill);
        EXPECT_EQ(row.field->isStroke(), !row.isFill);
        EXPECT_EQ(row.field->visible(), row.visible);
        EXPECT_EQ(row.field->evenOdd(), row.evenOdd);
        EXPECT_EQ(row.field->colorPosition(), row.colorPosition);
        EXPECT_EQ(row.field->effectCount(), 0);
    }

    FillStyle readFill;
    ArtStyle::PaintData data;
    ASSERT_TRUE(first->fill(readFill, data));
    EXPECT_EQ(readFill.color, ArtColor(0.25));
    // Host (10, 20) reads as (10, -20), because the vertical axis flips between host and artboard
    // coordinates.
    EXPECT_EQ(data.point1, ArtboardPoint(10, -20)) << "the host's vertical axis turned";
    EXPECT_EQ(data.value1, 1);
    EXPECT_EQ(data.value4, 4);
    EXPECT_EQ(data.point2, ArtboardPoint(30, -40));
    StrokeStyle readStroke;
    ArtStyle::PaintData untouched;
    untouched.value1 = 7;
    // Asking a fill for its stroke answers false and writes nothing into either argument.
    EXPECT_FALSE(first->stroke(readStroke, untouched)) << "a fill has no stroke";
    EXPECT_EQ(untouched.value1, 7) << "and the arguments stay as they were";
    ASSERT_TRUE(second->stroke(readStroke, data));
    EXPECT_EQ(readStroke.width, 4);
    EXPECT_EQ(readStroke.cap, StrokeStyle::RoundCap);
    // The stroke's paint data was never set on the host record, so every value reads DBL_MAX;
    // value4 gives the same number written out.
    EXPECT_EQ(data.value1, DBL_MAX) << "paint data the host never set";
    EXPECT_EQ(data.value4, 1.7976931348623157e308);

    // Writing goes into the host's style.
    readFill.color = ArtColor(0.75);
    data.point1 = ArtboardPoint(5, 6);
    // setFill writes through to the host field: gray 0.75, and point1 (5, 6) stored with its
    // vertical axis turned, as -6.
    first->setFill(readFill, data);
    EXPECT_FLOAT_EQ(fill->fillStyle.color.c.g.gray, 0.75f);
    EXPECT_EQ(fill->paintData.point1.v, -6);
    first->setColorPosition(5);
    first->setEvenOdd(false);
    second->setVisible(true);
    EXPECT_EQ(fill->colorPosition, 5);
    EXPECT_FALSE(fill->evenOdd);
    EXPECT_TRUE(stroke->visible);

    std::unique_ptr<ArtStyle::PaintField> focusFill = style.focusFill();
    std::unique_ptr<ArtStyle::PaintField> focusStroke = style.focusStroke();
    ASSERT_NE(focusFill, nullptr);
    ASSERT_NE(focusStroke, nullptr);
    EXPECT_TRUE(focusFill->isFill());
    EXPECT_TRUE(focusStroke->isStroke());
    // Clearing the host record's focus stroke to -1 already shows on the handle made before the
    // change.
    made->focusStroke = -1;
    EXPECT_EQ(style.focusStroke(), nullptr) << "a style without a focus stroke";

    // A field copied without its style still reads, but cannot be shown or hidden.
    ArtStyle::PaintField loose;
    // A default field belongs to no style: it is not visible, its colour position is -1 and it has
    // no blend.
    EXPECT_TRUE(loose.isEmpty());
    EXPECT_FALSE(loose.visible());
    EXPECT_EQ(loose.colorPosition(), -1);
    EXPECT_EQ(loose.blend(), nullptr);
}

TEST_F(ArtStyleTest, EffectsBeforeAndAfterThePaint)
{
    // Only Blur and Glow are registered, so the post-effect "Gone" resolves to no live effect.
    const AILiveEffectHandle blur = registerEffect("Blur");
    registerEffect("Glow");
    host::ArtStyleRecord* made = document->addArtStyle("Effects", 1, 0);
    addEffect(made->preEffects, "Blur", "Blur 2 pt");
    addEffect(made->postEffects, "Glow", "Glow outside");
    host::StyleEffectRecord* orphan = addEffect(made->postEffects, "Gone", "no plug-in");
    orphan->visible = false;
    host::PaintFieldRecord* fill = addFill(made, gray(0));
    addEffect(fill->effects, "Blur", "inside the fill");
    // Besides its effect list, the fill carries a live effect of its own, which liveEffectInfo
    // reads below.
    fill->liveEffect.effect = "Glow";
    fill->liveEffect.parameters = host.dictionaries().newDictionary();

    ArtStyle style(made->handle());
    EXPECT_TRUE(style.hasEffects());
    ASSERT_EQ(style.preEffectCount(), 1);
    ASSERT_EQ(style.postEffectCount(), 2);
    const struct
    {
        std::unique_ptr<ArtStyle::Effect> effect;
        const char* name;
        const char* display;
        bool visible;
    } rows[] = {{style.preEffectAtIndex(0), "Blur", "Blur 2 pt", true},
                {style.postEffectAtIndex(0), "Glow", "Glow outside", true},
                {style.postEffectAtIndex(1), nullptr, "no plug-in", false},
                {style.paintFieldAtIndex(0)->effectAtIndex(0), "Blur", "inside the fill", true}};
    // Each row checks the resolved effect, the display text from its parameter dictionary and its
    // visibility. A null name means no loaded plug-in has the effect.
    for (const auto& row : rows)
    {
        ASSERT_NE(row.effect, nullptr);
        std::unique_ptr<LiveEffect> live = row.effect->liveEffect();
        if (row.name == nullptr)
            EXPECT_EQ(live, nullptr) << "no loaded plug-in has the effect";
        else
        {
            ASSERT_NE(live, nullptr);
            EXPECT_EQ(live->name(), row.name);
        }
        std::unique_ptr<LiveEffect::Parameters> parameters = row.effect->parameters();
        ASSERT_NE(parameters, nullptr);
        EXPECT_EQ(parameters->displayString(), row.display);
        EXPECT_EQ(row.effect->visible(), row.visible);
    }
    EXPECT_EQ(style.postEffectAtIndex(2), nullptr);

    LiveEffect liveEffect;
    LiveEffect::Parameters liveParameters;
    ASSERT_TRUE(style.paintFieldAtIndex(0)->liveEffectInfo(liveEffect, liveParameters));
    EXPECT_EQ(liveEffect.name(), "Glow");
    // The parameters come back as the very dictionary handle that the fill holds.
    EXPECT_EQ(liveParameters.aiLiveEffectParams(), fill->liveEffect.parameters->handle());

    // Setting an effect and its parameters; empty ones ask nothing of the host.
    std::unique_ptr<ArtStyle::Effect> glow = style.postEffectAtIndex(0);
    // An empty effect and empty parameters do not reach the host, so neither count moves.
    const int64_t sets = parserCalls("SetLiveEffectHandle");
    glow->setLiveEffect(LiveEffect());
    glow->setParameters(LiveEffect::Parameters());
    EXPECT_EQ(parserCalls("SetLiveEffectHandle"), sets);
    EXPECT_EQ(parserCalls("SetLiveEffectParams"), 0);
    // Setting Blur with the fill's parameters and hiding the effect writes all three into the
    // host's first post-effect.
    glow->setLiveEffect(LiveEffect(blur));
    glow->setParameters(liveParameters);
    glow->setVisible(false);
    EXPECT_EQ(made->postEffects[0]->effect, "Blur");
    EXPECT_EQ(made->postEffects[0]->parameters, fill->liveEffect.parameters);
    EXPECT_FALSE(made->postEffects[0]->visible);
    // Unlike setParameters above, setLiveEffectInfo with empty parameters reaches the host and
    // clears its parameters to null.
    style.paintFieldAtIndex(0)->setLiveEffectInfo(LiveEffect(blur), LiveEffect::Parameters());
    EXPECT_EQ(fill->liveEffect.effect, "Blur");
    EXPECT_EQ(fill->liveEffect.parameters, nullptr);
}

TEST_F(ArtStyleTest, BlendsOfTheStyleAndOfAField)
{
    host::ArtStyleRecord* made = document->addArtStyle("Blended", 1, 0);
    // A non-default style blend makes the style transparent. The field's blend is hidden but still
    // default.
    made->blend.isDefault = false;
    host::PaintFieldRecord* fill = addFill(made, gray(0));
    fill->blend.visible = false;

    ArtStyle style(made->handle());
    EXPECT_TRUE(style.hasTransparency());
    std::unique_ptr<ArtStyle::BlendField> whole = style.blendField();
    std::unique_ptr<ArtStyle::BlendField> ofField = style.paintFieldAtIndex(0)->blend();
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(ofField, nullptr);
    const struct
    {
        ArtStyle::BlendField* blend;
        bool isDefault, visible;
        const char* defaultCall;
    } rows[] = {{whole.get(), false, true, "IsDefaultBlend"},
                {ofField.get(), true, false, "IsDefaultPaintBlend"}};
    for (const auto& row : rows)
    {
        // Each isDefault asks the host exactly once, through the call for its own level:
        // IsDefaultBlend for the style and IsDefaultPaintBlend for a field.
        const int64_t before = parserCalls(row.defaultCall);
        EXPECT_FALSE(row.blend->isEmpty());
        EXPECT_EQ(row.blend->isDefault(), row.isDefault);
        EXPECT_EQ(parserCalls(row.defaultCall), before + 1) << row.defaultCall;
        EXPECT_EQ(row.blend->visible(), row.visible);
        // The values themselves are not read (see the class).
        EXPECT_EQ(row.blend->opacity(), 1.0);
        EXPECT_EQ(row.blend->mode(), 0);
    }
    // Once the style blend is default and the field blend is visible, the style no longer reports
    // transparency.
    whole->setDefault();
    EXPECT_TRUE(made->blend.isDefault);
    ofField->setVisible(true);
    EXPECT_TRUE(fill->blend.visible);
    EXPECT_FALSE(style.hasTransparency());

    // A default blend field has no host part: it is neither default nor visible, and its opacity
    // reads 1.
    ArtStyle::BlendField empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isDefault());
    EXPECT_FALSE(empty.visible());
    EXPECT_EQ(empty.opacity(), 1.0);
}

TEST_F(ArtStyleTest, AStyleTheParserRefusesKeepsItsIdentity)
{
    // The host refuses to parse this style, yet its name, type 20 and attribute 0x2 still read.
    // Everything that comes from the parse reads as absent.
    host::ArtStyleRecord* refused = document->addArtStyle("Refused", 2, 0x2);
    refused->parseable = false;
    addFill(refused, gray(0));
    ArtStyle style(refused->handle());
    EXPECT_EQ(style.name(), "Refused");
    EXPECT_EQ(style.styleType(), 20);
    EXPECT_EQ(style.attributes(), 0x2);
    EXPECT_FALSE(style.isAnonymous());
    EXPECT_EQ(style.paintFieldCount(), -1);
    EXPECT_EQ(style.paintFieldAtIndex(0), nullptr);
    EXPECT_FALSE(style.hasFillOrStroke());
    EXPECT_EQ(style.blendField(), nullptr);
    EXPECT_EQ(host.styleParsers().size(), 0u) << "the refused parse gave its parser back";

    // A parser the host does not make, or a parse that fails, leaves the same.
    host.faults().failFunction(kAIArtStyleParserSuite, "ParseStyle");
    // With ParseStyle failing, the paint-field count reads -1.
    ArtStyle failed(document->addArtStyle("Failed", 1, 0)->handle());
    EXPECT_EQ(failed.paintFieldCount(), -1);
    // With NewParser failing, no parser is made, and the pre-effect count reads -1 as well.
    host.faults().failFunction(kAIArtStyleParserSuite, "NewParser");
    ArtStyle unmade(document->addArtStyle("Unmade", 1, 0)->handle());
    EXPECT_EQ(unmade.preEffectCount(), -1);
}

TEST_F(ArtStyleTest, ArtTakesAndGivesItsStyle)
{
    // A new path has no style, so style() is null until setStyle gives it the document's first
    // style.
    host::ArtRecord* record = make(kAIArtTypePath, nullptr, {0, 10, 10, 0});
    Art art(record->handle());
    EXPECT_EQ(art.style(), nullptr) << "art without a style";
    std::unique_ptr<ArtStyle> first = current().artStyleAtIndex(0);
    ASSERT_NE(first, nullptr);
    art.setStyle(*first);
    std::unique_ptr<ArtStyle> read = art.style();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, *first);
    // The application's document handle lists one style, equal to the one set on the art, and
    // index 1 lies past the end.
    std::unique_ptr<Document> handle = Illustrator::instance()->documentAtIndex(0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->artStyleCount(), 1u);
    std::unique_ptr<ArtStyle> listed = handle->artStyleAtIndex(0);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(*listed, *first);
    EXPECT_EQ(handle->artStyleAtIndex(1), nullptr);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
