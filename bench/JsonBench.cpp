// Reading and writing the same JSON documents with orv::json, RapidJSON and nlohmann/json,
// and the ratios of their times. The documents are made here: a preferences-like document
// of about 1.4 MB and one of nests as deep as orv::json reads (maxNestingDepth). Reading
// includes freeing the tree, for all three.
//
//   bench_json [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)

#include "json/Json.h"
#include "json/Node.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

// --- Documents -------------------------------------------------------------------------

// A small deterministic generator, so that every run measures the same text.
class Lcg
{
public:
    // Advances the 64-bit state by a multiply and an add that wrap modulo 2^64, and returns the
    // top 31 bits, so every result is below 2^31.
    std::uint32_t next()
    {
        __state = __state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(__state >> 33);
    }
    // bound must be above 0. Example: below(16) yields 0 to 15, which uuidText uses as hex digit
    // indices.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint32_t>(bound)); }
    // A value in [0, scale) in steps of scale / 1000000. Example: next() % 1000000 of 250000 with
    // scale 800 gives 200.
    double real(double scale) { return (next() % 1000000) / 1000000.0 * scale; }

private:
    // A fixed starting state, so each new Lcg repeats the same sequence.
    std::uint64_t __state = 0x2545F4914F6CDD1DULL;
};

// 32 random hex digits with a dash before digits 8, 12, 16 and 20, which makes 36 characters in
// groups of 8, 4, 4, 4 and 12.
std::string uuidText(Lcg& random)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 32; ++i)
    {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        text += hex[random.below(16)];
    }
    return text;
}

// The kind of content a preferences file holds: version members and a save count,
// window and panel states, colours, rectangles, fonts, lists of identifiers and points,
// texts with quotes, backslashes, line breaks and non-ASCII characters.
nlohmann::json preferencesDocument(std::size_t minimumBytes)
{
    // A fresh generator on each call, so every call builds the same document.
    Lcg random;
    nlohmann::json root = nlohmann::json::object();
    root["__vn"] = "3.2.1";
    root["__vs"] = 30201;
    root["SaveCount"] = 1742;
    const char* notes[] = {"Layer \"Artwork\" hidden", "C:\\Users\\Shared\\Kestrin",
                           "line one\nline two\ttabbed",
                           "\xE3\x83\xAC\xE3\x82\xA4\xE3\x83\xA4\xE3\x83\xBC "
                           "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xA8",
                           "plain text of moderate length for a tooltip or a label"};
    std::size_t bytes = 0;
    // Adds groups until the running estimate reaches minimumBytes. The estimate is each entry's
    // compact dump plus a fixed 24 per member.
    for (int group = 0; bytes < minimumBytes; ++group)
    {
        nlohmann::json entry = nlohmann::json::object();
        entry["name"] = "Group " + std::to_string(group);
        entry["enabled"] = random.below(2) == 1;
        entry["opacity"] = random.real(1.0);
        entry["count"] = random.below(100000);
        entry["id"] = uuidText(random);
        entry["bounds"] = {{"left", random.real(800.0)},
                           {"top", random.real(600.0)},
                           {"right", random.real(1600.0)},
                           {"bottom", random.real(1200.0)}};
        entry["color"] = {{"red", random.real(1.0)},
                          {"green", random.real(1.0)},
                          {"blue", random.real(1.0)},
                          {"alpha", 1}};
        entry["font"] = {{"family", "Source Text"}, {"style", "Bold"}, {"size", 12.5}};
        nlohmann::json layers = nlohmann::json::array();
        // n is drawn once, in the initializer, so there are 2 to 7 layer identifiers per group.
        for (int i = 0, n = 2 + random.below(6); i < n; ++i)
            layers.push_back(uuidText(random));
        entry["layers"] = layers;
        nlohmann::json points = nlohmann::json::array();
        // From 1 to 5 points, each x in [-500, 500) and each y in [0, 1000).
        for (int i = 0, n = 1 + random.below(5); i < n; ++i)
            points.push_back({{"x", random.real(1000.0) - 500.0}, {"y", random.real(1000.0)}});
        entry["points"] = points;
        entry["note"] = notes[random.below(5)];
        // The array mixes booleans, a null and an integer below 2^30, so every scalar kind
        // appears.
        entry["flags"] = {true, false, nullptr, random.below(1 << 30)};
        char name[32];
        // Six zero-padded digits keep the member names distinct and in group order, because
        // nlohmann's default object keeps its keys sorted.
        std::snprintf(name, sizeof name, "PanelGroup%06d", group);
        bytes += entry.dump().size() + 24;
        // Moved so that the finished entry is not copied into the root.
        root[name] = std::move(entry);
    }
    return root;
}

// Objects and arrays nested in turn, each level with a few members of its own.
std::string nestedText(int levels)
{
    // The opening and closing halves are built separately, and each closer is put in front of the
    // others so that the brackets close in reverse order. Example: levels 2 gives
    // {"level":0,"name":"level 0","scale":0.5,"child":[1,true,null,"leaf"]}.
    std::string open;
    std::string close;
    for (int i = 0; i < levels; ++i)
    {
        if (i % 2 == 0)
        {
            open += "{\"level\":" + std::to_string(i) + ",\"name\":\"level " + std::to_string(i) +
                    "\",\"scale\":" + std::to_string(i) + ".5,\"child\":";
            close = "}" + close;
        }
        else
        {
            open += "[" + std::to_string(i) + ",true,null,";
            close = "]" + close;
        }
    }
    return open + "\"leaf\"" + close;
}

struct Documents
{
    std::string prefs;
    std::string nested;
};

const Documents& documents()
{
    // A function-local static, built once on first use, so the checks and every registered
    // benchmark share the same strings, and building them is never inside a measurement.
    static const Documents docs = []
    {
        Documents d;
        // Written pretty, with one tab per level, which is longer than the compact estimate, so
        // the text ends up larger than 1 << 20 bytes.
        d.prefs = preferencesDocument(1 << 20).dump(1, '\t');
        // As deep as a document may nest: an array of nests one level shallower.
        const std::string nest = nestedText(static_cast<int>(orv::json::maxNestingDepth) - 1);
        d.nested = "[";
        // 200 copies, separated by commas, make the deep document large enough to time.
        for (int i = 0; i < 200; ++i)
            d.nested += (i == 0 ? "" : ",") + nest;
        d.nested += "]";
        return d;
    }();
    return docs;
}

// --- The three libraries ---------------------------------------------------------------

void orvParse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
    {
        // documentsAgree has already shown that both texts parse, so root is not checked for null
        // here.
        orv::json::Node* root = orv::json::parse(text);
        benchmark::DoNotOptimize(root);
        root->release();
    }
    // Bytes are counted from the input length, so that all three readers report throughput over
    // the same text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void orvWrite(benchmark::State& state, const std::string& text, bool pretty)
{
    // Parsed once, outside the loop, so only serialization is timed.
    orv::json::Node* root = orv::json::parse(text);
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::string out = orv::json::serialize(root, pretty, 0);
        // Kept from the last pass, because the size of the output depends on the library and on
        // the pretty form.
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    root->release();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void rapidParse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
    {
        // Built inside the loop so that its allocation and its freeing are timed, as they are for
        // orv::json.
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void rapidWrite(benchmark::State& state, const std::string& text, bool pretty)
{
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        rapidjson::StringBuffer buffer;
        if (pretty)
        {
            rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
            // One tab per level, the same indentation that nlohmann's dump(1, '\t') and the
            // document text use.
            writer.SetIndent('\t', 1);
            document.Accept(writer);
        }
        else
        {
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            document.Accept(writer);
        }
        bytes = buffer.GetSize();
        // Passing the buffer's text keeps the compiler from discarding the writing.
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void nlohmannParse(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
    {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void nlohmannWrite(benchmark::State& state, const std::string& text, bool pretty)
{
    // Parsed once, outside the loop, so only dump is timed.
    const nlohmann::json document = nlohmann::json::parse(text);
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::string out = pretty ? document.dump(1, '\t') : document.dump();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// --- Checks before measuring -----------------------------------------------------------

// Every library must read each document, and what orv::json writes must read back, in
// another library, as the same document.
bool documentsAgree(const std::string& name, const std::string& text)
{
    // RapidJSON must read the text, orv::json must read it and write it back in both forms, and
    // nlohmann then compares each written form with its own reading of the original.
    rapidjson::Document rapid;
    rapid.Parse(text.c_str(), text.size());
    if (rapid.HasParseError())
    {
        std::fprintf(stderr, "%s: RapidJSON does not read the document\n", name.c_str());
        return false;
    }
    orv::json::Node* root = orv::json::parse(text);
    if (root == nullptr)
    {
        std::fprintf(stderr, "%s: orv::json does not read the document\n", name.c_str());
        return false;
    }
    const std::string compact = orv::json::serialize(root, false, 0);
    const std::string pretty = orv::json::serialize(root, true, 0);
    root->release();
    const nlohmann::json expected = nlohmann::json::parse(text);
    // nlohmann compares values, so any difference in whitespace or number spelling between the
    // texts does not matter.
    if (nlohmann::json::parse(compact) != expected || nlohmann::json::parse(pretty) != expected)
    {
        std::fprintf(stderr, "%s: orv::json's text reads back as another document\n", name.c_str());
        return false;
    }
    return true;
}

// --- Ratios ----------------------------------------------------------------------------

// The console report, and the time of every run kept by name for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // Only per-iteration runs without an error are kept, under their full names such as
            // "parse/prefs/orv", so aggregates never replace a measured time.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

// Prints one row per operation. A row is skipped when any of its three times is missing, for
// instance when --benchmark_filter excluded one of the runs. "write-pretty/nested" is absent
// because it is never registered.
void printRatios(const std::map<std::string, double>& times)
{
    std::printf("\nTime of orv::json divided by the time of the other library "
                "(above 1: orv::json is slower)\n");
    std::printf("%-22s %14s %14s %14s %10s %10s\n", "operation", "orv (us)", "rapidjson (us)",
                "nlohmann (us)", "/rapidjson", "/nlohmann");
    for (const char* operation :
         {"parse/prefs", "write/prefs", "write-pretty/prefs", "parse/nested", "write/nested"})
    {
        const std::string prefix = std::string(operation) + "/";
        auto orv = times.find(prefix + "orv");
        auto rapid = times.find(prefix + "rapidjson");
        auto nlohmann = times.find(prefix + "nlohmann");
        if (orv == times.end() || rapid == times.end() || nlohmann == times.end())
            continue;
        // Example: orv 300 us against rapidjson 200 us prints 1.50, meaning orv::json is slower.
        std::printf("%-22s %14.1f %14.1f %14.1f %10.2f %10.2f\n", operation, orv->second,
                    rapid->second, nlohmann->second, orv->second / rapid->second,
                    orv->second / nlohmann->second);
    }
}

template <class Fn> void add(const std::string& name, Fn fn)
{
    // Every run reports in microseconds, the unit the ratio table prints.
    benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond);
}

void registerAll()
{
    // pretty says whether the document is also written in the pretty form.
    struct Document
    {
        const char* name;
        const std::string* text;
        bool pretty;
    };
    const Documents& docs = documents();
    for (const Document& d :
         {Document{"prefs", &docs.prefs, true}, Document{"nested", &docs.nested, false}})
    {
        // A reference into the static documents, which live until the program exits, so the
        // lambdas that capture it stay valid after registerAll returns.
        const std::string& text = *d.text;
        const std::string parse = std::string("parse/") + d.name + "/";
        add(parse + "orv", [&text](benchmark::State& s) { orvParse(s, text); });
        add(parse + "rapidjson", [&text](benchmark::State& s) { rapidParse(s, text); });
        add(parse + "nlohmann", [&text](benchmark::State& s) { nlohmannParse(s, text); });
        // A nested document's indentation grows with the square of its depth, so only
        // the preferences-like one is also written in the pretty form.
        for (bool pretty : {false, true})
        {
            if (pretty && !d.pretty)
                continue;
            const std::string write =
                std::string(pretty ? "write-pretty/" : "write/") + d.name + "/";
            // pretty is captured by value, because the loop variable ends with each pass of the
            // loop.
            add(write + "orv", [&text, pretty](benchmark::State& s) { orvWrite(s, text, pretty); });
            add(write + "rapidjson",
                [&text, pretty](benchmark::State& s) { rapidWrite(s, text, pretty); });
            add(write + "nlohmann",
                [&text, pretty](benchmark::State& s) { nlohmannWrite(s, text, pretty); });
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Builds the documents before any registration or check, so that building them is not timed.
    const Documents& docs = documents();
    std::printf("documents: prefs %zu bytes, nested %zu bytes\n", docs.prefs.size(),
                docs.nested.size());
    // The checks stop at the first failure, and the program exits with 1 before anything is
    // measured.
    if (!documentsAgree("prefs", docs.prefs) || !documentsAgree("nested", docs.nested))
        return 1;

    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Printed after all runs, from the times the reporter collected.
    printRatios(reporter.times);
    benchmark::Shutdown();
    return 0;
}
