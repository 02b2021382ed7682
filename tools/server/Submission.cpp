#include "Submission.h"

QJsonObject Submission::fieldsJson() const
{
    QJsonObject fields {{QStringLiteral("plants"), plants}, {QStringLiteral("filters"), filters}};
    if (kind == Kind::Look) {
        fields.insert(QStringLiteral("look"), look);
    } else {
        fields.insert(QStringLiteral("result"), result);
        fields.insert(QStringLiteral("resultCopy"), resultCopy);
    }
    return fields;
}
