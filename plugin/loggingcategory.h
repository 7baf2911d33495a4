#ifndef QUILLORA_PLUGIN_LOGGINGCATEGORY_H
#define QUILLORA_PLUGIN_LOGGINGCATEGORY_H

#include <QLoggingCategory>

// "qn.quillora", warnings and above by default: the same category name as the core
// library's, so one filter rule covers both.
Q_DECLARE_LOGGING_CATEGORY(QuilloraLog)

#endif
