#pragma once

class QPainter;
struct ReportPage;

// Paints a laid-out page with the painter's current origin at the top-left
// corner of the page's band.
void PaintPage(QPainter &painter, const ReportPage &page);
