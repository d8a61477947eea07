// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/AnswerText.h"

#include <QCoreApplication>

namespace text {
namespace {

// The context the catalogues file these sentences under.
class Answer {
    Q_DECLARE_TR_FUNCTIONS(Answer)
public:
    static QString Sentence(const engine::Answer& answer) {
        switch (answer.kind) {
        case engine::AnswerKind::NothingFound: return tr("Sorry, there wasn't anything to identify.");
        case engine::AnswerKind::NotIdentified: return tr("Sorry, the bill could not be identified.");
        // The denomination stays a number in every language: it is what is printed on the bill.
        case engine::AnswerKind::Sure: return QString::number(answer.id);
        case engine::AnswerKind::Probable:
            //: %1 is the denomination, a number such as 20.
            return tr("Probably a %1").arg(answer.id);
        }
        return tr("Sorry, the bill could not be identified.");
    }
};

}  // namespace

QString AnswerSentence(const engine::Answer& answer) { return Answer::Sentence(answer); }

QString AnswerSentence(int status, std::int32_t id, std::int32_t confidence) {
    return Answer::Sentence(engine::ChooseAnswer(status, id, confidence));
}

}  // namespace text
