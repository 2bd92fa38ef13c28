/*
 * Starts a zero-interval timer that, once the event loop runs, looks for an active modal message
 * box, records its title and text, and accepts it.
 */
#include "messageboxcatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

void MessageBoxCatcher::arm()
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [this, poll, tries]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box)
        {
            seen = true;
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
        // The timer is dropped after a box or after 1000 empty ticks.
        if (box || ++*tries > 1000)
        {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}
