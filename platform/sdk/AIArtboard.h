// "AI Artboard Suite": the artboards of the frontmost document. An artboard is named by its
// index in the document's list (0 up to the count); its properties are a position (artwork
// coordinates), a ruler origin and a name.
//
// A properties record holds values of its own: one fetched from a list is a copy of the
// artboard's values at that moment, and its setters change only the record. Update (or AddNew)
// writes a record's values into a list.
#pragma once

#include "platform/sdk/AIArtboardList.h"
#include "platform/sdk/AIArtboardProperties.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIArtboardSuite = "AI Artboard Suite";
constexpr int32_t kAIArtboardSuiteVersion = 1004;

typedef struct AIArtboardSuite
{
    // Properties: the defaults are the position (0, 792, 612, 0), the ruler origin (0, 0) and
    // an empty name.
    AIErr (*InitProperties)(ai::ArtboardProperties& properties);
    AIErr (*CloneProperties)(AIArtboardPropertiesRef* properties, AIArtboardPropertiesRef source);
    AIErr (*DisposeProperties)(AIArtboardPropertiesRef properties);
    AIErr (*GetPosition)(const ai::ArtboardProperties& properties, AIRealRect& position);
    AIErr (*SetPosition)(ai::ArtboardProperties& properties, const AIRealRect& position);
    AIErr (*GetRulerOrigin)(const ai::ArtboardProperties& properties, AIRealPoint& origin);
    AIErr (*SetRulerOrigin)(ai::ArtboardProperties& properties, const AIRealPoint& origin);
    AIErr (*GetName)(const ai::ArtboardProperties& properties, ai::UnicodeString& name);
    AIErr (*SetName)(ai::ArtboardProperties& properties, const ai::UnicodeString& name);

    // Lists: kNoDocumentErr without a document, or once the list's document has closed.
    AIErr (*GetArtboardList)(ai::ArtboardList& list);
    AIErr (*ReleaseArtboardList)(ai::ArtboardList& list);
    AIErr (*GetCount)(const ai::ArtboardList& list, ai::ArtboardID& count);
    AIErr (*GetArtboardProperties)(const ai::ArtboardList& list, ai::ArtboardID index,
                                   ai::ArtboardProperties& properties);
    AIErr (*Update)(ai::ArtboardList& list, ai::ArtboardID index,
                    const ai::ArtboardProperties& properties);
    AIErr (*GetActive)(const ai::ArtboardList& list, ai::ArtboardID& index);
    AIErr (*SetActive)(ai::ArtboardList& list, ai::ArtboardID index);
    // Inserts a new artboard at index (the count appends); the artboards from index on move
    // up by one.
    AIErr (*AddNew)(ai::ArtboardList& list, const ai::ArtboardProperties& properties,
                    ai::ArtboardID index);
    // The last artboard of a document cannot be deleted (kOutOfRangeErr).
    AIErr (*Delete)(ai::ArtboardList& list, ai::ArtboardID index);
    // The list of a host list reference (host use).
    AIErr (*ListDispose)(AIArtboardListRef list);
} AIArtboardSuite;
