#pragma once
// The toolbar pictures are our own: 24 x 24 on a transparent ground, drawn antialiased.

#include <QIcon>
#include <functional>

class QPainter;

QIcon ToolbarIcon(const std::function<void(QPainter&)>& draw);
