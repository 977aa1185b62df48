// Gives a fixed screen label its wording in the stored language, each time its object is shown.
//
// When its object becomes active (the first time and every later time) it fetches the Text on its
// own object, reads "Language" and writes that language's field into the label. A stored value
// outside the eleven languages ("Arabic", "", "english", ...) writes nothing, so the label keeps
// what it showed. It never reacts to a change of "Language" while its object stays active: a
// visible label keeps its wording until it is next shown.
//
// The eleven wording fields may be set directly, or the scene builder sets labelId and the fields
// are filled from the shared LabelTexts table (content/texts.json) the first time the object is
// shown. A labelId the table does not know leaves the fields as they are and writes one log line.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "state/language.h"

namespace bus {

class Text;

class LanguageHelper : public Component {
public:
    Text* languageChangeText = nullptr;  // (code) the label on this object, fetched on each activation
    std::string English;
    std::string Afrikaans;
    std::string Chinese;
    std::string Filipino;
    std::string French;
    std::string German;
    std::string Hindi;
    std::string Korean;
    std::string Russian;
    std::string Spanish;
    std::string Turkish;
    std::string labelId;  // id in content/texts.json, e.g. "pause.title"; empty: the fields above as set

    static void Describe(ClassBuilder<LanguageHelper>& b);

    void OnEnabled() override;

    const std::string& Wording(LanguageId language) const;
    std::string& Wording(LanguageId language);

private:
    void FillFromTable();
    std::string filledFrom_;  // the labelId the fields were last filled from
};

}  // namespace bus
