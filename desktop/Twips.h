#pragma once
// Window geometry is written in twips, the unit of the original layout: 15 twips a pixel.
#include <QPoint>
#include <QRect>
#include <QtMath>

#include "core/Salas.h"  // TwipsPorPixel

constexpr int px(int twips)
{
    // Rounds half away from zero; every layout value is a multiple of 15 anyway.
    return twips >= 0 ? (twips + TwipsPorPixel / 2) / TwipsPorPixel
                      : -((-twips + TwipsPorPixel / 2) / TwipsPorPixel);
}

constexpr QRect rectTwips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

constexpr int aTwips(int pixels) { return pixels * TwipsPorPixel; }
