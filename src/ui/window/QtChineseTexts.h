#pragma once

class QCoreApplication;

namespace merovin {

// Qt's own texts (dialog buttons such as "是(&Y)" and "选择(&C)") in Chinese, to match the rest of
// the interface: loads Qt's qtbase_zh_CN translation from where Qt keeps its translations. False
// when it is not installed; Qt's English texts then stay.
bool installQtChineseTexts(QCoreApplication& application);

} // namespace merovin
