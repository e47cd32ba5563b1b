<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>zorbelt::HistoryWindow</name>
    <message numerus="yes">
        <source>%n version(s) of %1 kept</source>
        <translation>
            <numerusform>%Ln version of %1 kept</numerusform>
            <numerusform>%Ln versions of %1 kept</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zorbelt::FindWindow</name>
    <message numerus="yes">
        <source>%Ln &amp;result(s)</source>
        <translation>
            <numerusform>%Ln &amp;result</numerusform>
            <numerusform>%Ln &amp;results</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinksText</name>
    <message numerus="yes">
        <source>Running… %Ln line(s) so far</source>
        <translation>
            <numerusform>Running… %Ln line so far</numerusform>
            <numerusform>Running… %Ln lines so far</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
