/*
 * Reads the messages of a .ts file with a streaming XML reader. It keeps the latest context name
 * and attaches each source, comment and translation to the most recently opened message, which
 * relies on name coming before its messages and message before its parts.
 */
#include "LinguistFile.h"

#include <QXmlStreamReader>

namespace merovin::test {

std::vector<LinguistMessage> linguistMessages(const QByteArray& ts, QString& error) {
    std::vector<LinguistMessage> messages;
    QXmlStreamReader xml(ts);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        // Each name element replaces the context, and the messages that follow inherit it until
        // the next name.
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            LinguistMessage message;
            message.context = context;
            message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            messages.push_back(message);
        } else if (name == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (name == u"comment" && !messages.empty()) {
            messages.back().comment = xml.readElementText();
        } else if (name == u"translation" && !messages.empty()) {
            LinguistMessage& message = messages.back();
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!message.numerus) {
                message.forms.push_back(xml.readElementText());
                continue;
            }
            // For a counted message, each child element becomes one form in file order;
            // readNextStartElement stops at the translation's end tag.
            while (xml.readNextStartElement())
                message.forms.push_back(xml.readElementText());
        }
    }
    // Messages read before a malformed spot are still returned along with the error.
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

} // namespace merovin::test
