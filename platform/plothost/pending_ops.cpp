// Placeholder bodies for the host operations that are built in other files of
// this library.  They are weak: each one gives way to the real definition as
// soon as that is linked in, and this file goes once every operation has one.
#include "plothost/plothost.h"

[[gnu::weak]] void PlotHost::GETPOINT2(const int32_t& /*zero*/, const float& /*xref*/, const float& /*yref*/, float& /*x*/, float& /*y*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::GETPOINT(const int32_t& /*zero*/, const float& /*xref*/, const float& /*yref*/, float& /*x*/, float& /*y*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::WAITKEY()
{}

[[gnu::weak]] void PlotHost::CURSORPOS(float& /*x*/, float& /*y*/)
{}

[[gnu::weak]] int32_t PlotHost::ESCPRESSED()
{ return 0; }

[[gnu::weak]] void PlotHost::PROMPT(const char* /*text*/, int /*text_len*/)
{}

[[gnu::weak]] void PlotHost::CLEARPROMPT()
{}

[[gnu::weak]] void PlotHost::ASKYN(const char* /*question*/, int /*question_len*/, char* /*answer*/, int /*answer_len*/, int32_t& /*n*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::ASKREAL(const char* /*prompt*/, int /*prompt_len*/, const int32_t& /*n*/, float& /*value*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::SCRINPUT(const int32_t& /*row*/, const int32_t& /*col*/, const int32_t& /*n*/, float& /*value*/, const int32_t& /*attr*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::SCREENSINIT(const int32_t& /*a*/, const int32_t& /*b*/)
{}

[[gnu::weak]] void PlotHost::ANGLE(float& /*angle*/, const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/)
{}

[[gnu::weak]] void PlotHost::SEGINTERSECT(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/, const float& /*x3*/, const float& /*y3*/, const float& /*x4*/, const float& /*y4*/, const float& /*tol*/, float& /*x*/, float& /*y*/, int32_t& /*on1*/, int32_t& /*on2*/)
{}

[[gnu::weak]] void PlotHost::ARCARCX(float& /*x1*/, float& /*y1*/, const float& /*r1*/, const float& /*a1*/, const float& /*a2*/, float& /*x2*/, float& /*y2*/, const float& /*r2*/, const float& /*b1*/, const float& /*b2*/, const float& /*tol*/, int32_t& /*code*/)
{}

[[gnu::weak]] void PlotHost::ARCLINEX(const float& /*xc*/, const float& /*yc*/, const float& /*r*/, const float& /*a1*/, const float& /*a2*/, float& /*x1*/, float& /*y1*/, float& /*x2*/, float& /*y2*/, const float& /*tol*/, int32_t& /*count*/)
{}

[[gnu::weak]] void PlotHost::FOOTPOINT(float& /*dist*/, float& /*x1*/, float& /*y1*/, const float& /*x2*/, const float& /*y2*/, const float& /*px*/, const float& /*py*/)
{}

[[gnu::weak]] void PlotHost::PTINPOLY(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float& /*px*/, const float& /*py*/, int32_t& /*inside*/)
{}

[[gnu::weak]] void PlotHost::READREALS(const char* /*text*/, int /*text_len*/, float* /*values*/, const int32_t& /*n*/)
{}

[[gnu::weak]] void PlotHost::READINTS(const char* /*text*/, int /*text_len*/, int32_t* /*values*/, const int32_t& /*n*/)
{}

[[gnu::weak]] void PlotHost::MENU(const int32_t& /*n*/, const char* /*items*/, int /*item_len*/, int32_t& /*choice*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::POLARPT(const float& /*x0*/, const float& /*y0*/, const float& /*angle*/, const float& /*dist*/, float& /*x*/, float& /*y*/)
{}

[[gnu::weak]] int32_t PlotHost::TEXTLEN(const char* /*text*/, int /*text_len*/)
{ return 0; }

[[gnu::weak]] void PlotHost::MSGBOX(const char* /*text*/, int /*text_len*/, int32_t& /*kind*/)
{}

[[gnu::weak]] void PlotHost::LOADGEOM(float* /*values*/, const float& /*tol*/)
{}

[[gnu::weak]] float PlotHost::DIST(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/)
{ return 0; }

[[gnu::weak]] void PlotHost::OFFSETLINE(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/, float& /*x1p*/, float& /*y1p*/, float& /*x2p*/, float& /*y2p*/, const float& /*dist*/, const int32_t& /*side*/)
{}

[[gnu::weak]] void PlotHost::SWAP(float& /*a*/, float& /*b*/)
{}

[[gnu::weak]] void PlotHost::OFFSETPOLY(int32_t& /*n*/, float* /*x*/, float* /*y*/, const float& /*tol*/, const float& /*dist*/)
{}

[[gnu::weak]] void PlotHost::PILEARC(const float& /*x*/, const float& /*y*/, const float& /*angle*/, const float& /*c*/, const float& /*a*/, const float& /*b*/, float* /*work*/, int32_t& /*n*/, float* /*xo*/, float* /*yo*/, int32_t* /*flags*/, const int32_t& /*style*/)
{}

[[gnu::weak]] void PlotHost::RECTCORNERS(const float& /*xc*/, const float& /*yc*/, const float& /*width*/, const float& /*height*/, const float& /*angle*/, int32_t& /*n*/, float* /*x*/, float* /*y*/)
{}

[[gnu::weak]] int32_t PlotHost::LENTRIM(const char* /*text*/, int /*text_len*/)
{ return 0; }

[[gnu::weak]] float PlotHost::MAXVAL(const int32_t& /*n*/, const float* /*a*/)
{ return 0; }

[[gnu::weak]] float PlotHost::MINVAL(const int32_t& /*n*/, const float* /*a*/)
{ return 0; }

[[gnu::weak]] void PlotHost::PTINPOLY2(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float& /*px*/, const float& /*py*/, int32_t& /*inside*/)
{}

[[gnu::weak]] void PlotHost::MEMBERPOLY(int32_t& /*n*/, const void* /*section*/, float* /*x*/, float* /*y*/)
{}

[[gnu::weak]] void PlotHost::SQUEEZE(char* /*text*/, int /*text_len*/)
{}

[[gnu::weak]] void PlotHost::CLEANPOLY(int32_t& /*n*/, float* /*x*/, float* /*y*/, const float& /*tol*/)
{}

[[gnu::weak]] void PlotHost::INT2STR(const int32_t& /*value*/, char* /*text*/, int32_t& /*nchar*/)
{}

[[gnu::weak]] void PlotHost::MERGEHOLES(int32_t& /*nloops*/, int32_t* /*starts*/, float* /*xl*/, float* /*yl*/, const int32_t& /*n*/, const float* /*xc*/, const float* /*yc*/, int32_t& /*r*/)
{}

[[gnu::weak]] void PlotHost::STEPSIZES(const float& /*code*/, float& /*a*/, float& /*b*/)
{}

[[gnu::weak]] void PlotHost::RAFTPOLYOP(int32_t& /*nloops*/, int32_t* /*starts*/, float* /*xl*/, float* /*yl*/, const int32_t& /*n*/, const float* /*xc*/, const float* /*yc*/, int32_t& /*r*/)
{}

[[gnu::weak]] int32_t PlotHost::NODEPOS(const int32_t& /*node*/, const int32_t& /*line*/, const int16_t* /*arcs*/, const int32_t* /*index*/)
{ return 0; }

[[gnu::weak]] void PlotHost::REBUILDOUTLINE(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, const float* /*s*/, const int32_t* /*tag*/, int32_t& /*m*/, float* /*xr*/, float* /*yr*/, int32_t* /*tagr*/)
{}

[[gnu::weak]] void PlotHost::POLYMEASURE(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, float& /*a*/, float& /*b*/, float& /*c*/)
{}

[[gnu::weak]] void PlotHost::REAL2STR(const int32_t& /*value*/, char* /*text*/, int /*text_len*/, int32_t& /*nchar*/)
{}

[[gnu::weak]] void PlotHost::SIDEBEAMFIND(const int32_t& /*sgn*/, const int32_t& /*nnodes*/, const float* /*nodexy*/, const int32_t& /*nlist*/, int32_t* /*list*/, int32_t& /*ngroups*/, int32_t* /*groups*/)
{}

[[gnu::weak]] void PlotHost::COLUMNPOS(const int32_t& /*j*/, float& /*x*/, float& /*y*/, const int16_t* /*columns*/, const float* /*nodexy*/, const int32_t& /*count*/)
{}

[[gnu::weak]] void PlotHost::JOINTCORNER(const float* /*edge1*/, const float* /*edge2*/, const int32_t& /*code*/, float* /*corner*/, int32_t& /*flag*/, const float* /*nodexy*/)
{}

[[gnu::weak]] float PlotHost::LERP(const float& /*a*/, const float& /*b*/, const float& /*t*/)
{ return 0; }

[[gnu::weak]] void PlotHost::NODENEIGHBORS(const int32_t& /*line*/, int32_t& /*node*/, int32_t& /*centre*/, int32_t& /*v*/, const int16_t* /*arcs*/, const int32_t* /*index*/)
{}

[[gnu::weak]] void PlotHost::COLOUTLINE(const int32_t& /*col*/, int32_t& /*n*/, float* /*x*/, float* /*y*/, const void* /*sections*/, const int16_t* /*columns*/, const float* /*nodexy*/, const int32_t& /*count*/)
{}

[[gnu::weak]] void PlotHost::RAFTSOLID3(const int32_t& /*n*/, const float* /*x*/, const float* /*y*/, float& /*px*/, float& /*py*/)
{}

[[gnu::weak]] void PlotHost::MSG(const char* /*text*/, int /*text_len*/)
{}

[[gnu::weak]] void PlotHost::SORTINTS(const int32_t& /*n*/, int32_t* /*v*/)
{}

[[gnu::weak]] void PlotHost::PARAMSCREEN(const int32_t& /*mode*/, const int32_t& /*nlines*/, const int32_t& /*a3*/, const int32_t& /*a4*/, const int32_t& /*a5*/, const int32_t& /*nshow*/, const int32_t& /*width*/, const char* /*labels*/, int /*label_len*/, float* /*values*/, int32_t& /*key*/)
{}

[[gnu::weak]] void PlotHost::LINEINTERSECT(const float& /*x1*/, const float& /*y1*/, const float& /*x2*/, const float& /*y2*/, const float& /*x3*/, const float& /*y3*/, const float& /*x4*/, const float& /*y4*/, const float& /*tol*/, float& /*x*/, float& /*y*/, int32_t& /*code*/, int32_t& /*flag*/)
{}
