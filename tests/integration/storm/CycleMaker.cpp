#include "integration/storm/CycleMaker.h"

namespace orv
{
namespace storm
{

namespace
{

const char* const kNotifications[] = {
    "AI Document Changed Notifier",      "AI Document Closed Notifier",
    "AI Current Layer Notifier",         "AI Layer Set Notifier",
    "AI Layer Options Notifier",         "AI Layer Deletion Notifier",
    "AI Art Selection Changed Notifier", "AI Document View Changed Notifier",
    "AI UI Brightness Changed Notifier", "AI Application Activated Notifier",
    "AI Document New Notifier",          "AI Storm Unknown Notifier",
    "AI Application Started Notifier",   "AI Application Shutdown Notifier",
};

const char* const kLayerOptions[] = {"visible", "locked", "printed"};

// The calls through which a plug-in gives something back to the host.
const char* const kGivingBack[] = {"Release", "Dispose", "Delete", "Destroy", "Free",
                                   "Remove",  "Unlink",  "Pop",    "Resume"};

// Whether the suite function gives something back to the host.
bool givesBack(const std::string& function)
{
    for (const char* verb : kGivingBack)
        if (function.compare(0, std::char_traits<char>::length(verb), verb) == 0)
            return true;
    return false;
}

template <size_t N> const char* any(std::mt19937_64& random, const char* const (&names)[N])
{
    return names[random() % N];
}

uint32_t seedOf(std::mt19937_64& random)
{
    return static_cast<uint32_t>(random() % 1000000) + 1;
}

Op make(Op::Kind kind, int64_t number = 0, int64_t second = 0)
{
    Op op;
    op.kind = kind;
    op.number = number;
    op.second = second;
    return op;
}

} // namespace

CycleMaker::CycleMaker(const std::vector<std::pair<std::string, std::string>>& functions,
                       const std::vector<std::pair<std::string, int32_t>>& suites,
                       const std::vector<std::pair<std::string, int32_t>>& acquired,
                       const std::vector<std::pair<std::string, std::string>>& whileWaiting)
    : __suites(suites), __acquired(acquired)
{
    for (const auto& function : whileWaiting)
        if (mayFailAnyTime(function.first, function.second))
            __whileWaiting.push_back(function);
    for (const auto& function : functions)
    {
        if (mayFailAnyTime(function.first, function.second))
            __functions.push_back(function);
        // A context the host refuses to pop stays on its stack, which every later message then
        // finds out of balance, whatever the plug-in does.
        else if (function.first != "SP Basic Suite" && function.first != "AI Context Suite")
            __givingBack.push_back(function);
    }
}

bool CycleMaker::mayFailAnyTime(const std::string& suite, const std::string& function)
{
    return suite != "SP Basic Suite" && !givesBack(function);
}

Op CycleMaker::__dialog(std::mt19937_64& random) const
{
    // A fault is to cut the session short: the person stalls first, so that the host goes on
    // and the plug-in makes calls while the session waits.
    Op op = make(Op::Dialog);
    const unsigned ending = random() % 100;
    op.text = ending < 45   ? "answer"
              : ending < 60 ? "abort"
              : ending < 82 ? "fault-abort"
                            : "fault-stop";
    const bool stalls = op.text != "answer" || random() % 3 != 0;
    op.number = stalls ? 1 + static_cast<int64_t>(random() % 8) : 0;
    return op;
}

Op CycleMaker::__fault(std::mt19937_64& random) const
{
    Op op;
    const bool refuse = __functions.empty() || (!__suites.empty() && random() % 5 == 0);
    if (refuse && __suites.empty())
        return make(Op::ClearFaults);
    // Mostly once, sometimes for good; often a few calls later than now.
    op.always = random() % 4 == 0;
    op.number = random() % 3 == 0 ? 0 : static_cast<int64_t>(random() % 40);
    if (refuse)
    {
        const auto& suite = __suites[random() % __suites.size()];
        op.kind = Op::Refuse;
        op.text = suite.first;
        op.second = suite.second;
    }
    else
    {
        const auto& function = __functions[random() % __functions.size()];
        op.kind = Op::Fault;
        op.text = function.first;
        op.function = function.second;
    }
    return op;
}

Op CycleMaker::__refusedGiveBack(std::mt19937_64& random) const
{
    const auto& function = __givingBack[random() % __givingBack.size()];
    Op op = make(Op::Fault, static_cast<int64_t>(random() % 6));
    op.text = function.first;
    op.function = function.second;
    op.always = random() % 4 == 0;
    return op;
}

Op CycleMaker::__panelAsTheHostQuits(std::mt19937_64& random) const
{
    const unsigned roll = random() % 4;
    if (roll < 2)
        return make(Op::ShowPanel, roll == 0 ? 0 : 1);
    return make(Op::Flyout, static_cast<int64_t>(random() % 16));
}

Op CycleMaker::__bodyStep(std::mt19937_64& random) const
{
    // Now and then the host sends another start-up, whatever came before it (the application's
    // quit notified among them).
    if (random() % 60 == 0)
        return make(Op::Startup);
    const unsigned roll = random() % 100;
    if (roll < 14)
    {
        Op op = make(Op::Notify);
        op.text = any(random, kNotifications);
        return op;
    }
    if (roll < 22)
    {
        const int64_t ticks[] = {1, 3, 30, 60, 600, 1800};
        return make(Op::Tick, ticks[random() % 6]);
    }
    if (roll < 27)
    {
        Op op = make(Op::Menu, static_cast<int64_t>(random() % 8));
        op.seed = seedOf(random);
        return op;
    }
    if (roll < 29)
        return make(Op::UpdateMenus);
    if (roll < 31)
        return make(Op::NewDocument);
    if (roll < 32)
        return make(Op::OpenDocument);
    if (roll < 34)
        return make(Op::ActivateDocument, static_cast<int64_t>(random() % 4));
    if (roll < 35)
        return make(Op::CloseDocument, static_cast<int64_t>(random() % 4));
    if (roll < 39)
    {
        Op op = make(Op::LayerOption, static_cast<int64_t>(random() % 12));
        op.text = any(random, kLayerOptions);
        return op;
    }
    if (roll < 41)
        return make(Op::CurrentLayer, static_cast<int64_t>(random() % 12));
    if (roll < 44)
        return make(Op::Save);
    if (roll < 45)
        return make(random() % 2 == 0 ? Op::Annotate : Op::Theme,
                    static_cast<int64_t>(random() % 2));
    if (roll < 49)
        return make(Op::ShowPanel, random() % 4 == 0 ? 0 : 1);
    if (roll < 54)
        return make(Op::Flyout, static_cast<int64_t>(random() % 16));
    if (roll < 59)
        return make(Op::Row, static_cast<int64_t>(random() % 12));
    if (roll < 65)
        return make(Op::Cell, static_cast<int64_t>(random() % 12),
                    static_cast<int64_t>(random() % 5));
    if (roll < 68)
        return make(Op::Expand, static_cast<int64_t>(random() % 12));
    if (roll < 80)
    {
        Op op = make(Op::Click, static_cast<int64_t>(random() % 8));
        op.seed = seedOf(random);
        return op;
    }
    if (roll < 83)
        return make(Op::Hover, static_cast<int64_t>(random() % 8));
    if (roll < 84)
        return make(Op::Resize, 100 + static_cast<int64_t>(random() % 500),
                    60 + static_cast<int64_t>(random() % 500));
    if (roll < 97)
        return __fault(random);
    return make(Op::ClearFaults);
}

std::vector<Op> CycleMaker::cycle(uint64_t seed, uint64_t index, bool mayEndProcess) const
{
    std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32),
                           static_cast<uint32_t>(index), static_cast<uint32_t>(index >> 32)};
    std::mt19937_64 random(sequence);
    std::vector<Op> ops;
    // The share, from the cycle's start, and again after anything clears it.
    const auto armShare = [this, &ops, &random]()
    {
        Op share = make(Op::Share, 1, __faultShare);
        share.seed = seedOf(random);
        ops.push_back(share);
    };
    const auto push = [this, &ops, &armShare](const Op& op)
    {
        ops.push_back(op);
        if (__faultShare != 0 && op.kind == Op::ClearFaults)
            armShare();
    };
    // The person meets the next dialog otherwise; for a fault to cut it short, the usual
    // faults arm one that takes one of the next few calls.
    const auto dialog = [this, &push, &ops, &random](const Op& step)
    {
        if (__faultShare == 0 && step.text.compare(0, 6, "fault-") == 0)
        {
            Op fault = __fault(random);
            if (!__whileWaiting.empty())
            {
                const auto& function = __whileWaiting[random() % __whileWaiting.size()];
                fault = make(Op::Fault);
                fault.text = function.first;
                fault.function = function.second;
                fault.always = true;
            }
            if (fault.kind != Op::ClearFaults)
                fault.number = static_cast<int64_t>(random() % 4);
            push(fault);
        }
        ops.push_back(step);
    };
    // The share begins with the cycle, or once the first start-up or post-start-up is through:
    // failing one call in a few, a start-up mostly ends early, and the plug-in's life after it
    // would rarely be met.
    const unsigned shareFrom = __faultShare != 0 ? static_cast<unsigned>(random() % 3) : 3;
    if (shareFrom == 0)
        armShare();
    const int lives = random() % 5 == 0 ? 2 : 1;
    for (int life = 0; life < lives; ++life)
    {
        ops.push_back(make(Op::Load));
        // Before start-up: any suite the plug-in acquires refused at its first acquisition, or
        // a fault like those of the body.
        const unsigned before = random() % 12;
        if (before < 2 && !__acquired.empty())
        {
            const auto& suite = __acquired[random() % __acquired.size()];
            Op refuse = make(Op::Refuse, 0, suite.second);
            refuse.text = suite.first;
            ops.push_back(refuse);
        }
        else if (before < 4)
            push(__fault(random));
        Op startup = make(Op::Startup);
        startup.seed = seedOf(random);
        // The first start-up in a home asks the person for consent.
        if (random() % 2 == 0)
            dialog(__dialog(random));
        ops.push_back(startup);
        if (random() % 10 == 0)
            ops.push_back(startup);
        if (life == 0 && shareFrom == 1)
            armShare();
        if (random() % 10 != 0)
        {
            Op postStartup = make(Op::PostStartup);
            postStartup.seed = seedOf(random);
            ops.push_back(postStartup);
        }
        if (life == 0 && shareFrom == 2)
            armShare();
        const int body = 4 + static_cast<int>(random() % 24);
        for (int i = 0; i < body; ++i)
        {
            Op op = __bodyStep(random);
            if (op.seed == 0 &&
                (op.kind == Op::Click || op.kind == Op::Menu || op.kind == Op::Startup))
                op.seed = seedOf(random);
            if ((op.kind == Op::Click || op.kind == Op::Menu) && random() % 3 == 0)
                dialog(__dialog(random));
            push(op);
        }
        if (random() % 6 == 0)
            push(__fault(random));
        // The host refuses to take back something the plug-in gives back as it ends; now and
        // then a second thing too (a panel and its flyout menu, say).
        if (!__givingBack.empty() && random() % 5 == 0)
        {
            ops.push_back(__refusedGiveBack(random));
            if (random() % 4 == 0)
                ops.push_back(__refusedGiveBack(random));
        }
        // The process ends here, with the plug-in loaded, as it is.
        if (mayEndProcess && life + 1 == lives && random() % 25 == 0)
        {
            ops.push_back(make(Op::Exit));
            break;
        }
        // After the application's quit notification, and after the shut-down, a panel the host
        // refused to destroy is still on screen: the host closes it as it quits, or the person
        // hides it, shows it again or chooses from its flyout menu.
        const auto quitting = [this, &ops, &random]()
        {
            if (random() % 3 != 0)
                return;
            for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n)
                ops.push_back(__panelAsTheHostQuits(random));
        };
        // Mostly the usual quit; sometimes a shut-down alone, a pre-shut-down twice, a click on
        // its way as the host quits, or an unload with no shut-down at all.
        const unsigned ending = random() % 20;
        if (ending == 0)
        {
            ops.push_back(make(Op::Shutdown));
            quitting();
        }
        else if (ending == 3)
        {
            ops.push_back(make(Op::PreShutdown));
            quitting();
        }
        else if (ending != 4)
        {
            if (ending == 1)
                ops.push_back(make(Op::PreShutdown));
            ops.push_back(make(Op::PreShutdown));
            quitting();
            if (ending == 2)
                ops.push_back(make(Op::Tick, 1));
            ops.push_back(make(Op::Shutdown));
            quitting();
        }
        ops.push_back(make(Op::Unload));
    }
    return ops;
}

} // namespace storm
} // namespace orv
