#pragma once

#include <QFont>

// Default fonts with a fixed pixel size.
QFont font12px();
QFont font14px();
QFont font16px();
QFont font18px();
QFont font20px();
