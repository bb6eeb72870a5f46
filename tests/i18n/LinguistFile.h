#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace merovin::test {

// One message of a Qt Linguist (.ts) file.
struct LinguistMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;               // of the translation: empty once it is finished
    std::vector<QString> forms; // the translation, or one form per number
};

// The messages of a .ts file; error gains the reader's complaint when it cannot be read.
std::vector<LinguistMessage> linguistMessages(const QByteArray& ts, QString& error);

} // namespace merovin::test
