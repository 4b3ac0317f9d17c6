#include "plothost/plothost.h"

#include "plothost/canvas.h"
#include "plothost/script.h"

PlotHost::PlotHost(PlotHostOptions options)
    : options_(std::move(options)),
      canvas_(std::make_unique<Canvas>(options_.output_dir, options_.png)),
      script_(std::make_unique<Script>())
{
}

PlotHost::~PlotHost() = default;

void PlotHost::OPEN()
{}

void PlotHost::SETCMDID(const int32_t& /*code*/)
{}

void PlotHost::SETPEN(int32_t& /*layer*/, int32_t& /*ltype*/, int32_t& /*width*/, int32_t& /*colour*/, int32_t& /*tag*/)
{}

void PlotHost::INSERTBLOCK(const int32_t& /*block*/, const int32_t& /*mode*/, const float& /*x*/, const float& /*y*/, const float& /*z*/, const float* /*xform*/)
{}

void PlotHost::SETWINDOW(const float& /*width*/, const float& /*height*/, const int32_t& /*units*/, const float& /*scale*/)
{}

void PlotHost::SETORIGIN(const float& /*x0*/, const float& /*y0*/)
{}

void PlotHost::DEFLTYPE(const int32_t& /*ltype*/, const int32_t& /*n*/, const float* /*pattern*/)
{}

void PlotHost::SETCOLOR(const int32_t& /*colour*/)
{}

void PlotHost::LINE(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/)
{}

void PlotHost::POLYLINE(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/)
{}

void PlotHost::RECT(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/, const int32_t& /*mode*/)
{}

void PlotHost::ARC(const float& /*xc*/, const float& /*yc*/, const float& /*r*/, const float& /*a1*/, const float& /*a2*/)
{}

void PlotHost::CIRCLE(const float& /*xc*/, const float& /*yc*/, const float& /*r*/)
{}

void PlotHost::DISC(const float& /*xc*/, const float& /*yc*/, const float& /*r*/, const int32_t& /*mode*/)
{}

void PlotHost::TEXT(const int32_t& /*nchar*/, const char* /*text*/, int /*text_len*/, const float& /*x*/, const float& /*y*/, const float& /*width*/, const float& /*height*/, const int32_t& /*halign*/, const int32_t& /*valign*/, const float& /*angle*/)
{}

void PlotHost::HZTEXT(const int32_t& /*nchar*/, const char* /*text*/, int /*text_len*/, const float& /*x*/, const float& /*y*/, const float& /*width*/, const float& /*height*/, const int32_t& /*halign*/, const int32_t& /*valign*/, const float& /*angle*/)
{}

void PlotHost::FILLPOLY(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const int32_t& /*mode*/)
{}

void PlotHost::CONE3D(const float& /*xc*/, const float& /*yc*/, const float& /*z*/, const float& /*r1*/, const float& /*a1*/, const float& /*a2*/, const float& /*h*/, const float& /*r2*/, const int32_t& /*mode*/)
{}

void PlotHost::SWEEPARC3D(const int32_t& /*n*/, const float* /*px*/, const float* /*py*/, const float& /*xc*/, const float& /*yc*/, const float& /*z*/, const float& /*r*/, const float& /*a1*/, const float& /*a2*/, const int32_t& /*s*/, const int32_t& /*mode*/)
{}

void PlotHost::FACE3D(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float* /*z*/, const int32_t& /*style*/)
{}

void PlotHost::POLY3D(const int32_t& /*m*/, const float* /*x*/, const float* /*y*/, const float* /*z*/, const int32_t& /*style*/)
{}

void PlotHost::BAR3D(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float* /*z*/, const int32_t& /*nholes*/, const int32_t* /*starts*/, const int32_t& /*style*/)
{}

void PlotHost::SWEEP3D(const int32_t& /*n*/, const float* /*px*/, const float* /*py*/, const float& /*x1*/, const float& /*y1*/, const float& /*z1*/, const float& /*x2*/, const float& /*y2*/, const float& /*z2*/, const int32_t& /*s*/, const int32_t& /*mode*/)
{}

void PlotHost::EXTRUDE3D(const int32_t& /*n*/, const float* /*px*/, const float* /*py*/, const float& /*xa*/, const float& /*ya*/, const float& /*za*/, const float& /*xb*/, const float& /*yb*/, const float& /*zb*/, const int32_t& /*s*/, const int32_t& /*mode*/)
{}

void PlotHost::RAFTSOLID1(const int32_t& /*n1*/, const float* /*x1*/, const float* /*y1*/, const float& /*z1*/, const int32_t& /*n2*/, const float* /*x2*/, const float* /*y2*/, const float& /*z2*/, const int32_t& /*m*/, const int32_t& /*style*/)
{}

void PlotHost::RAFTSOLID2(const int32_t& /*n1*/, const float* /*x1*/, const float* /*y1*/, const float& /*z1*/, const int32_t& /*n2*/, const float* /*x2*/, const float* /*y2*/, const float& /*z2*/, const int32_t& /*style*/)
{}

void PlotHost::SCRTEXT(const int32_t& /*nchar*/, const char* /*text*/, int /*text_len*/, const int32_t& /*row*/, const int32_t& /*col*/, const int32_t& /*attr*/)
{}

void PlotHost::SCRBOX(const int32_t& /*row1*/, const int32_t& /*row2*/, const int32_t& /*col1*/, const int32_t& /*col2*/, const int32_t& /*colour*/)
{}

void PlotHost::SCRFILL(const int32_t& /*row1*/, const int32_t& /*row2*/, const int32_t& /*col1*/, const int32_t& /*col2*/, const int32_t& /*a5*/, const int32_t& /*a6*/)
{}

void PlotHost::SCRSAVE(const int32_t& /*top*/, const int32_t& /*bottom*/, const int32_t& /*left*/, const int32_t& /*right*/, int32_t& /*flag*/)
{}

void PlotHost::SCRPANEL(const int32_t& /*top*/, const int32_t& /*bottom*/, const int32_t& /*left*/, const int32_t& /*right*/, const int32_t& /*a5*/, const int32_t& /*a6*/)
{}

void PlotHost::CLOSE()
{}

void PlotHost::HELP(const int32_t& /*topic*/)
{}

void PlotHost::GRIDEDIT(const int32_t& /*flag*/)
{}

void PlotHost::SETUPFLAG(const int32_t& /*value*/)
{}

void PlotHost::PROGRESS(const int32_t& /*percent*/)
{}

void PlotHost::XORMODE(const int32_t& /*on*/)
{}

void PlotHost::KINDTEXTBEGIN(const int32_t& /*value*/)
{}

void PlotHost::PANELMODE(const int32_t& /*flag*/)
{}

void PlotHost::SETMODULE(int32_t /*value*/)
{}

void PlotHost::FIGURE(const float& /*x*/, const float& /*y*/, const float& /*angle*/, const float& /*size*/)
{}

void PlotHost::REGENVIEW()
{}

void PlotHost::FLUSHITEM()
{}

void PlotHost::ENDCHART()
{}

void PlotHost::GETCFGDIR(int32_t& /*len*/, const char* /*key*/, int /*key_len*/, char* /*folder*/, int /*folder_len*/)
{}

void PlotHost::OPENFILE(const int32_t& /*unit*/, const char* /*name*/, int /*name_len*/, const int32_t& /*nlen*/)
{}

void PlotHost::OPENDRAW(const char* /*name*/, int /*name_len*/, const int32_t& /*kind*/)
{}

void PlotHost::CLOSEFILE(const int32_t& /*unit*/)
{}

void PlotHost::CLOSEDRAW()
{}

void PlotHost::GETUNIT(int32_t& /*unit*/)
{}

void PlotHost::FREEUNIT(const int32_t& /*unit*/)
{}

void PlotHost::GETPATH(const char* /*key*/, int /*key_text_len*/, const int32_t& /*key_len*/, char* /*path*/, int /*path_text_len*/, int32_t& /*len*/)
{}

void PlotHost::LOADBLOCK(const char* /*path*/, int /*path_len*/, const int32_t& /*block*/, float* /*ext*/, int32_t& /*err*/)
{}

void PlotHost::DELLAYER(const int32_t& /*layer*/)
{}

void PlotHost::DIMLINE(const int32_t& /*nchar*/, const char* /*text*/, int /*text_len*/, const float* /*sizes*/, const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/, const float& /*angle*/, const float& /*offset*/, const int32_t& /*reach*/, const int32_t& /*code*/)
{}

void PlotHost::SHUTDOWN()
{}

void PlotHost::ARCPOLY(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const int32_t* /*flags*/, const int32_t& /*style*/)
{}

void PlotHost::RAFTOUTLINE(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float* /*radii*/, const int32_t& /*style*/)
{}

void PlotHost::FOOTOUTLINE(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/)
{}

void PlotHost::HATCHRECT(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/, const int32_t& /*pattern*/)
{}
