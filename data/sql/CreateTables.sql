-- Creates the companies and declarations tables of a new Tarvo data store in the current database.
-- The database itself is created with the collation Polish_CI_AS and simple recovery before this runs.

create table [fir] (
    [firid] int identity (1, 1) not null constraint [pk_fir] primary key,
    [firma] nvarchar(30) not null,
    [nazwa] nvarchar(200) not null,
    [info] nvarchar(max) not null,
    [grupa] nvarchar(10) not null,
    [opis] nvarchar(max) not null
);

create index [firma] on [fir] ([firma]);

create table [frm] (
    [frmid] int identity (1, 1) not null constraint [pk_frm] primary key,
    [firid] int null,
    [grupa] nvarchar(30) not null,
    [typ] nvarchar(10) not null,
    [wer] nvarchar(10) not null,
    [okres] nvarchar(6) null,
    [opis] nvarchar(200) not null,
    [data] datetime2(0) not null,
    [form] nvarchar(max) not null,
    [sendstat] int not null,
    [formmf] nvarchar(max) null,
    [attach] varbinary(max) null,
    [valid] nvarchar(1) null,
    [valinfo] nvarchar(max) null,
    [sigtype] nvarchar(1) null,
    [sigform] xml null,
    [gate] nvarchar(1) null,
    [sentdate] datetime2(0) null,
    [refid] nvarchar(32) null,
    [recvdate] datetime2(0) null,
    [upo] xml null,
    [mfstatus] int null,
    [mfstatinfo] nvarchar(max) null
);

create index [firid] on [frm] ([firid]);

create index [sendstat] on [frm] ([sendstat]);

-- The declarations list reads the latest periods first.
create index [okres] on [frm] ([okres] desc, [typ]);
